// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/cache_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <vector>

#include "engine/files/atomic_file.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Holds caches on disk under a byte limit by keeping a running total and deleting the oldest files
// when it is passed. The constructor measures the root, each write adjusts the total and calls
// trim once it is over, and trim lists the files afresh and sets the total from what it finds. The
// mutex guards the total and a whole trim, while files are written outside it. The free functions
// reach the cache through this pointer, which owns nothing: a cache must be unset here before it
// is destroyed.
std::atomic<CacheFolder*> currentCache{nullptr};

struct Entry {
  fs::path path;
  fs::file_time_type lastUse;
  std::uint64_t bytes;
};

// The cache's files, in the root and the folders under it, never through a link.
std::vector<Entry> listEntries(const fs::path& root) {
  std::vector<Entry> entries;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code statError;
    // is_regular_file looks through a link at its target, so links need the second test to be left
    // out.
    if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
    if (isTemporaryFileName(it->path().filename().string())) continue;
    const std::uint64_t bytes = it->file_size(statError);
    const fs::file_time_type lastUse = it->last_write_time(statError);
    if (!statError) entries.push_back({it->path(), lastUse, bytes});
  }
  return entries;
}

// Compares whole path components, not characters: "/c/cache2/x" is not inside "/c/cache", though
// the text starts the same.
bool isInside(const fs::path& path, const fs::path& root) {
  const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

bool writeWithItsFolder(const fs::path& path, std::span<const std::byte> bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);  // a failure is told by the write
  return writeFileAtomically(path, bytes, Durability::rebuildable);
}

}  // namespace

CacheFolder::CacheFolder(fs::path root, std::uint64_t maxBytes) : root_(std::move(root)), maxBytes_(maxBytes) {
  // With a trailing slash the root would end in an empty component, which isInside would match
  // against no entry's path.
  if (!root_.has_filename()) root_ = root_.parent_path();  // "cache/" holds what "cache" holds
  for (const Entry& entry : listEntries(root_)) bytes_ += entry.bytes;
  if (bytes_ > maxBytes_) trim(maxBytes_);
}

std::uint64_t CacheFolder::bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

bool CacheFolder::write(const fs::path& path, std::span<const std::byte> bytes) {
  std::error_code error;
  // Asked before the write, which puts the new file in the old one's place; for a new entry the
  // error is set and nothing is subtracted.
  const std::uintmax_t replaced = fs::file_size(path, error);
  if (!writeWithItsFolder(path, bytes)) return false;
  bool over = false;
  {
    std::lock_guard lock(mutex_);
    bytes_ += bytes.size();
    // The total is unsigned and may lag behind the disk, so the subtraction stops at zero instead
    // of wrapping to a huge number.
    bytes_ -= std::min<std::uint64_t>(error ? 0 : replaced, bytes_);
    // Only the verdict leaves this block: trim locks the same mutex, which a thread cannot lock
    // twice. With a limit of 800 bytes, a total of 801 trims down to 700.
    over = bytes_ > maxBytes_;
  }
  // Trimmed to an eighth below the size, so the next few entries do not each trim again.
  if (over) trim(maxBytes_ - maxBytes_ / 8);
  return true;
}

std::uint64_t CacheFolder::trim(std::uint64_t target) {
  std::lock_guard lock(mutex_);
  std::vector<Entry> entries = listEntries(root_);
  std::uint64_t total = 0;
  for (const Entry& entry : entries) total += entry.bytes;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.lastUse != b.lastUse ? a.lastUse < b.lastUse : a.path < b.path;
  });
  std::uint64_t dropped = 0;
  for (const Entry& entry : entries) {
    if (total - dropped <= target) break;
    std::error_code error;
    // Only files really removed count, so one that cannot be deleted makes the next oldest go in
    // its stead.
    if (fs::remove(entry.path, error)) dropped += entry.bytes;
  }
  bytes_ = total - dropped;
  return dropped;
}

void setCurrentCacheFolder(CacheFolder* cache) { currentCache.store(cache); }

CacheFolder* currentCacheFolder() { return currentCache.load(); }

bool writeCacheEntry(const fs::path& path, std::span<const std::byte> bytes) {
  CacheFolder* cache = currentCache.load();
  if (cache && isInside(path, cache->root())) return cache->write(path, bytes);
  return writeWithItsFolder(path, bytes);
}

void markCacheEntryUsed(const fs::path& path) {
  // Only the order of the entries' last uses counts; a file gone meanwhile is no matter.
  ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
}

}  // namespace eng
