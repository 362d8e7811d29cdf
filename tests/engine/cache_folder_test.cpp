// SPDX-License-Identifier: GPL-3.0-or-later
// The caches on disk stay under their size, the least recently used files going first, and a
// cache folder deleted while the game runs is made again by the next write.

#include "engine/files/cache_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void writeBytes(const fs::path& path, std::size_t bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

// Sets when the file was last used, as an earlier run would have left it.
void lastUsedAgo(const fs::path& path, std::chrono::seconds ago) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - ago);
}

std::span<const std::byte> bytesOf(const std::string& text) { return std::as_bytes(std::span(text)); }

TEST(CacheFolder, AtStartTheLeastRecentlyUsedFilesGoUntilTheCachesFit) {
  test::ScratchFolder scratch;
  const fs::path root = scratch / "cache";
  const struct {
    fs::path path;
    std::chrono::seconds lastUsed;
    bool kept;
  } files[] = {
      {root / "sprites" / "oldest.raster", 4h, false},
      {root / "sounds" / "old.clip", 3h, false},
      {root / "sprites" / "read-this-run.raster", 5h, true},  // marked as used below
      {root / "sprites" / "recent.raster", 1h, true},
  };
  for (const auto& f : files) {
    writeBytes(f.path, 100);
    lastUsedAgo(f.path, f.lastUsed);
  }
  markCacheEntryUsed(root / "sprites" / "read-this-run.raster");
  // A temporary being written and a link out of the cache are not entries of it.
  const fs::path temporary = root / "sprites" / ".new.raster.tmp-1-2";
  writeBytes(temporary, 1000);
  lastUsedAgo(temporary, 9h);
  writeBytes(scratch / "outside", 1000);
  fs::create_symlink(scratch / "outside", root / "sprites" / "link.raster");

  CacheFolder cache(root, 250);
  EXPECT_EQ(cache.bytes(), 200u);
  for (const auto& f : files) EXPECT_EQ(fs::exists(f.path), f.kept) << f.path;
  EXPECT_TRUE(fs::exists(temporary));
  EXPECT_TRUE(fs::exists(scratch / "outside"));
}

TEST(CacheFolder, WritesPastTheSizeDropTheLeastRecentlyUsedAndADeletedCacheIsMadeAgain) {
  test::ScratchFolder scratch;
  const fs::path root = scratch / "cache";
  CacheFolder cache(root, 1000);
  const std::string entry(400, 'x');
  ASSERT_TRUE(cache.write(root / "sprites" / "a.raster", bytesOf(entry)));
  EXPECT_EQ(cache.bytes(), 400u);

  // Deleted by a cleaner while the game runs: the next write makes the folders again, quietly.
  fs::remove_all(root);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(cache.write(root / "sprites" / "b.raster", bytesOf(entry)));
  EXPECT_TRUE(cache.write(root / "sounds" / "c.clip", bytesOf(entry)));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  lastUsedAgo(root / "sprites" / "b.raster", 2h);
  lastUsedAgo(root / "sounds" / "c.clip", 1h);

  // Replacing an entry counts its new size only; a third entry is over the size.
  EXPECT_TRUE(cache.write(root / "sounds" / "c.clip", bytesOf(entry)));
  EXPECT_LE(cache.bytes(), 800u);
  EXPECT_TRUE(fs::exists(root / "sprites" / "b.raster"));
  EXPECT_TRUE(cache.write(root / "sprites" / "d.raster", bytesOf(entry)));
  EXPECT_FALSE(fs::exists(root / "sprites" / "b.raster"));
  EXPECT_TRUE(fs::exists(root / "sounds" / "c.clip"));
  EXPECT_TRUE(fs::exists(root / "sprites" / "d.raster"));
  EXPECT_EQ(cache.bytes(), 800u);
}

TEST(CacheFolder, EntriesGoThroughTheCurrentCacheAndElsewhereAreWrittenPlainly) {
  test::ScratchFolder scratch;
  CacheFolder cache(scratch / "cache/", 100);
  setCurrentCacheFolder(&cache);
  const std::string entry(60, 'x');
  EXPECT_TRUE(writeCacheEntry(scratch / "cache" / "sprites" / "a.raster", bytesOf(entry)));
  EXPECT_TRUE(writeCacheEntry(scratch / "cache" / "sprites" / "b.raster", bytesOf(entry)));
  EXPECT_LE(cache.bytes(), 100u) << "the second entry is over the size";
  // Not in the current cache (a test's own sound cache): no size, but its folder is made too.
  EXPECT_TRUE(writeCacheEntry(scratch / "elsewhere" / "sounds" / "c.clip", bytesOf(entry)));
  EXPECT_TRUE(writeCacheEntry(scratch / "elsewhere" / "sounds" / "d.clip", bytesOf(entry)));
  EXPECT_TRUE(fs::exists(scratch / "elsewhere" / "sounds" / "c.clip"));
  setCurrentCacheFolder(nullptr);
}

}  // namespace
}  // namespace eng
