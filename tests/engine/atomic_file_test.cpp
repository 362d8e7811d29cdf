// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/image/picture.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

using test::ScratchFolder;

void writePlainFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

TEST(AtomicFile, WritesAndReplacesWithoutLeavingATemporary) {
  ScratchFolder folder;
  const auto target = folder / "prefs.json";
  for (const std::string& content :
       {std::string("first"), std::string(), std::string("second\0with nul", 15)}) {
    ASSERT_TRUE(writeFileAtomically(target, content));
    EXPECT_EQ(readWholeFile(target), content);
    EXPECT_EQ(folder.names(), std::set<std::string>{"prefs.json"});
  }
  const std::byte bytes[] = {std::byte{0xff}, std::byte{0x00}, std::byte{0x7f}};
  ASSERT_TRUE(writeFileAtomically(target, std::span<const std::byte>(bytes)));
  EXPECT_EQ(readWholeFile(target), std::string("\xff\0\x7f", 3));
}

TEST(AtomicFile, FailureReturnsFalseKeepsTheOldFileAndRemovesTheTemporary) {
  ScratchFolder folder;
  // A non-empty folder under the target name makes the final rename fail after the write.
  const auto blocked = folder / "blocked";
  std::filesystem::create_directories(blocked / "inside");
  EXPECT_FALSE(writeFileAtomically(blocked, "data"));
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));

  EXPECT_FALSE(writeFileAtomically(folder / "missing" / "prefs.json", "data"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  EXPECT_EQ(folder.names(), std::set<std::string>{"blocked"});
}

TEST(AtomicFile, FailedWriteMidFileKeepsTheOldContent) {
  ScratchFolder folder;
  const auto target = folder / "picture.jpg";
  writePlainFile(target, "old picture");
  // A file size limit makes write() fail part-way, as a full disk would.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(writeFileAtomically(target, std::string(100000, 'x')) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a failed write was reported as success";
  EXPECT_EQ(readWholeFile(target), "old picture");
  EXPECT_EQ(folder.names(), std::set<std::string>{"picture.jpg"});
}

TEST(AtomicFile, BatchMovesItsFilesInOrderOrNone) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder / "a");
  std::filesystem::create_directories(folder / "b");
  {
    AtomicWriteBatch batch;
    ASSERT_TRUE(batch.add(folder / "a" / "first", "one"));
    ASSERT_TRUE(batch.add(folder / "b" / "second", "two", Durability::rebuildable));
    EXPECT_FALSE(std::filesystem::exists(folder / "a" / "first")) << "moved before the commit";
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(batch.moved(), 2u);
  }
  EXPECT_EQ(readWholeFile(folder / "a" / "first"), "one");
  EXPECT_EQ(readWholeFile(folder / "b" / "second"), "two");

  const struct {
    const char* name;
    std::filesystem::path second;
    bool commit;
    std::size_t moved;
  } cases[] = {
      // A folder under the second name makes its move fail: the first stays moved.
      {"second move fails", folder / "b", true, 1},
      {"second folder missing", folder / "missing" / "second", true, 0},
      {"never committed", folder / "b" / "second", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> before = readWholeFile(folder / "a" / "first");
    {
      AtomicWriteBatch batch;
      batch.add(folder / "a" / "first", c.name);
      batch.add(c.second, "two");
      if (c.commit) {
        EXPECT_FALSE(batch.commit());
        EXPECT_EQ(batch.moved(), c.moved);
      }
    }
    EXPECT_EQ(readWholeFile(folder / "a" / "first"), c.moved > 0 ? c.name : before);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"a", "b"}));
    for (const char* inner : {"a", "b"}) {
      for (const auto& entry : std::filesystem::directory_iterator(folder / inner)) {
        EXPECT_FALSE(isTemporaryFileName(entry.path().filename().string())) << entry.path();
      }
    }
  }
}

// A file that must never stand for another goes in under a free name only: a taken name is told
// to the caller, without a log line, and both files stay as they were.
TEST(AtomicFile, AFileThatMayNotReplaceAnotherGoesInOnlyUnderAFreeName) {
  ScratchFolder folder;
  writePlainFile(folder / "taken.jpg", "first photograph");
  for (const char* name : {"taken.jpg", "free.jpg"}) {
    SCOPED_TRACE(name);
    const bool free = std::string(name) == "free.jpg";
    AtomicWriteBatch batch;
    ASSERT_TRUE(batch.add(folder / name, "second photograph", Durability::durable, Replace::never));
    ASSERT_TRUE(batch.add(folder / "thumbnail.jpg", "its thumbnail", Durability::rebuildable));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(batch.commit(), free);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(batch.nameTaken(), !free);
    EXPECT_EQ(batch.moved(), free ? 2u : 0u);
  }
  EXPECT_EQ(readWholeFile(folder / "taken.jpg"), "first photograph");
  EXPECT_EQ(readWholeFile(folder / "free.jpg"), "second photograph");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"taken.jpg", "free.jpg", "thumbnail.jpg"}));

  writePlainFile(folder / "new", "new");
  EXPECT_FALSE(moveWithoutReplacing(folder / "new", folder / "taken.jpg"));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_TRUE(moveWithoutReplacing(folder / "new", folder / "moved"));
  EXPECT_EQ(readWholeFile(folder / "taken.jpg"), "first photograph");
  EXPECT_EQ(readWholeFile(folder / "moved"), "new");
  EXPECT_FALSE(std::filesystem::exists(folder / "new"));
}

TEST(AtomicFile, RecognisesItsTemporaryNames) {
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {".prefs.json.tmp-1234-0", true},
      {".PIC_V02_240501134501_.jpg.tmp-99-17", true},
      {"prefs.json", false},
      {"PIC_V02_240501134501_.jpg", false},
      {"prefs.json.tmp-1234-0", false},  // no leading dot: could be a user's file
      {".tmp-1-2", false},               // no target name
      {".prefs.json.tmp-1234-", false},
      {".prefs.json.tmp-12x4-0", false},
      {".prefs.json.tmp-1234-0.jpg", false},
      {"prefs.json.corrupt-20240501-134501", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isTemporaryFileName(c.name), c.temporary) << c.name;
}

// Every writer names its temporaries here, so the start's clean-up and folder listings know them.
TEST(AtomicFile, TemporariesSitBesideTheirTargetUnderNamesOfTheirOwn) {
  const std::filesystem::path target = "photos/PIC_V02_240501134501_.jpg";
  const std::filesystem::path first = temporaryPathFor(target), second = temporaryPathFor(target);
  EXPECT_EQ(first.parent_path(), target.parent_path());
  EXPECT_TRUE(isTemporaryFileName(first.filename().string())) << first;
  std::string hidden = ".";
  hidden += target.filename().string();
  EXPECT_TRUE(first.filename().string().starts_with(hidden)) << first;
  EXPECT_NE(first, second) << "two writes of one file never share a temporary";
}

TEST(AtomicFile, ReadWholeFileRefusesMissingFoldersAndOversizedFiles) {
  ScratchFolder folder;
  writePlainFile(folder / "ten", "0123456789");
  EXPECT_EQ(readWholeFile(folder / "ten", 10), "0123456789");
  EXPECT_EQ(readWholeFile(folder / "ten", 9), std::nullopt);
  EXPECT_EQ(readWholeFile(folder / "absent"), std::nullopt);
  EXPECT_EQ(readWholeFile(folder.path()), std::nullopt);
}


// A FIFO named like one of our files has no writer, so a plain open() would wait for ever. The
// reads run in a child that an alarm ends, so a hang fails the test instead of stalling it.
TEST(AtomicFile, ReadWholeFileRefusesFifosAndDevicesWithoutWaiting) {
  ScratchFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  std::filesystem::create_symlink(folder / "fifo", folder / "link");
  for (const std::filesystem::path& path :
       {folder / "fifo", folder / "link", std::filesystem::path("/dev/zero")}) {
    EXPECT_EXIT(
        {
          ::alarm(20);
          const bool refused = !readWholeFile(path) && !loadPictureFile(path);
          std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << path;
  }
}

TEST(AtomicFile, StaleTemporariesGoAtStartAndNothingElse) {
  ScratchFolder scratch;
  // The data folder, and a folder outside it that a link inside it reaches.
  const std::filesystem::path folder = scratch / "data";
  const std::filesystem::path elsewhere = scratch / "elsewhere";
  std::filesystem::create_directories(folder / "Save" / "inner");
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, folder / "link");
  const std::string dead = ".PIC_V02_240501134501_.jpg.tmp-2147483646-3";
  const std::string ours = ".prefs.json.tmp-" + std::to_string(::getpid()) + "-0";
  const std::string running = ".prefs.json.tmp-" + std::to_string(::getppid()) + "-1";
  const struct {
    std::filesystem::path path;
    bool removed;
  } files[] = {
      {folder / dead, true},
      {folder / ours, true},  // an earlier run that had our pid: nothing of ours is written yet
      {folder / "Save" / dead, true},
      {folder / running, false},  // still being written by a running process
      {folder / "prefs.json", false},
      {folder / "Save" / "PIC_V02_240501134501_.jpg", false},
      {folder / "Save" / "inner" / dead, false},  // deeper than the data folders
      {elsewhere / dead, false},                  // reached only through a link
  };
  for (const auto& f : files) writePlainFile(f.path, "x");
  EXPECT_EQ(removeStaleTemporaries(folder), 3);
  for (const auto& f : files) EXPECT_EQ(std::filesystem::exists(f.path), !f.removed) << f.path;
}

// A kill while a cache entry was written leaves its temporary there too; the next start clears
// the caches' folders as it clears the data folders.
TEST(AtomicFile, AStartClearsTheTemporariesOfTheDataAndTheCaches) {
  ScratchFolder scratch;
  const std::string dead = ".entry.tmp-2147483646-3";
  const std::filesystem::path left[] = {scratch / "data" / "Save" / dead, scratch / "cache" / "sprites" / dead,
                                        scratch / "cache" / "sounds" / dead};
  for (const auto& path : left) {
    std::filesystem::create_directories(path.parent_path());
    writePlainFile(path, "x");
  }
  EngineConfig config = test::headlessConfig(PLOMET_SOURCE_ASSETS, scratch / "data");
  config.cacheDir = scratch / "cache";
  {
    Engine engine;
    ASSERT_TRUE(engine.start(config));
  }
  for (const auto& path : left) EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

}  // namespace
}  // namespace eng
