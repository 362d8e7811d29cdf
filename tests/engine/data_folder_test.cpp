// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder as a game opens it: for one game at a time, and for the user alone.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/files/base_folders.h"
#include "engine/files/folder_lock.h"
#include "engine/platform/start_failure.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

unsigned modeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

void writePlainFile(const fs::path& path, unsigned mode) {
  std::ofstream(path) << "{}";  // reads as an empty preference file too
  ::chmod(path.c_str(), mode);
}

// A second game on a folder another game holds says so and writes nothing; the first game's
// settings are all there after it quits. Games on folders of their own are not held up.
TEST(DataFolder, ASecondGameOnTheSameFolderRefusesAndTheFirstKeepsEverySetting) {
  ScratchFolder scratch;
  const StartFailureNotice saved = startFailureNotice();
  std::vector<std::string> shown;
  startFailureNotice().inWindow = true;
  startFailureNotice().showMessageBox = [&](const std::string&, const std::string& message) { shown.push_back(message); };
  const fs::path shared = scratch / "data";
  {
    Engine first;
    ASSERT_TRUE(first.start(test::headlessConfig(PLOMET_SOURCE_ASSETS, shared)));
    for (int i = 0; i < 20; ++i) first.runtime().preferences->setInt("first." + std::to_string(i), i);
    {
      Engine second;
      ::testing::internal::CaptureStderr();
      EXPECT_FALSE(second.start(test::headlessConfig(PLOMET_SOURCE_ASSETS, shared)));
      const std::string printed = ::testing::internal::GetCapturedStderr();
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0].find("The game is already open with the data folder "), std::string::npos) << shown[0];
      EXPECT_NE(shown[0].find("close the other one first"), std::string::npos) << shown[0];
      EXPECT_NE(printed.find(shown[0]), std::string::npos) << printed;
    }
    Engine elsewhere;
    EXPECT_TRUE(elsewhere.start(test::headlessConfig(PLOMET_SOURCE_ASSETS, scratch / "other")));
  }
  startFailureNotice() = saved;
  PreferenceStore kept(shared / "prefs.json");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(kept.getInt("first." + std::to_string(i), -1), i) << i;
  // The folder is free again once the first game has gone.
  Engine next;
  EXPECT_TRUE(next.start(test::headlessConfig(PLOMET_SOURCE_ASSETS, shared)));
}

TEST(DataFolder, TheLockGoesWithTheProcessHoweverItEnds) {
  ScratchFolder scratch;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    FolderLock lock;
    const char taken = lock.take(scratch.path()) == FolderLock::Outcome::taken ? 'y' : 'n';
    (void)!::write(ready[1], &taken, 1);
    ::pause();  // until killed
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  FolderLock lock;
  EXPECT_EQ(lock.take(scratch.path()), FolderLock::Outcome::heldElsewhere);
  EXPECT_FALSE(lock.held());
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(lock.take(scratch.path()), FolderLock::Outcome::taken);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(DataFolder, ALockFileThatIsNotAPlainFileIsNoLock) {
  ScratchFolder scratch;
  fs::create_directories(scratch / "folder" / FolderLock::kFileName);
  fs::create_directories(scratch / "link");
  std::ofstream(scratch / "elsewhere") << "";
  fs::create_symlink(scratch / "elsewhere", scratch / "link" / FolderLock::kFileName);
  for (const char* folder : {"folder", "link"}) {
    FolderLock lock;
    EXPECT_EQ(lock.take(scratch / folder), FolderLock::Outcome::failed) << folder;
    EXPECT_FALSE(lock.why().empty());
  }
}

TEST(DataFolder, IsForTheUserAloneAndMendedAtStart) {
  ScratchFolder scratch;
  // A new folder, and its missing parents, are made for the user alone; so is every file.
  const fs::path fresh = scratch / "new" / "plomet";
  {
    Engine engine;
    ASSERT_TRUE(engine.start(test::headlessConfig(PLOMET_SOURCE_ASSETS, fresh)));
    engine.runtime().preferences->setInt("SE", -1);
    ASSERT_TRUE(engine.runtime().preferences->save());
  }
  EXPECT_EQ(modeOf(scratch / "new"), 0700u);
  EXPECT_EQ(modeOf(fresh), 0700u);
  EXPECT_EQ(modeOf(fresh / "prefs.json"), 0600u);
  EXPECT_EQ(modeOf(fresh / FolderLock::kFileName), 0600u);

  // A folder an earlier version left readable by everyone, with a link out of it.
  const fs::path old = scratch / "old";
  fs::create_directories(old / "Save");
  ::chmod(old.c_str(), 0755);
  ::chmod((old / "Save").c_str(), 0775);
  writePlainFile(old / "prefs.json", 0644);
  writePlainFile(old / "Save" / "PIC_V02_240501134501_036000.jpg", 0444);
  writePlainFile(scratch / "outside", 0644);
  fs::create_symlink(scratch / "outside", old / "Save" / "link");
  // A folder given by mistake that holds no data of the game keeps its owner's rights.
  const fs::path foreign = scratch / "foreign";
  fs::create_directories(foreign);
  ::chmod(foreign.c_str(), 0755);
  writePlainFile(foreign / "letter.txt", 0644);
  for (const fs::path& folder : {old, foreign}) {
    Engine engine;
    ASSERT_TRUE(engine.start(test::headlessConfig(PLOMET_SOURCE_ASSETS, folder)));
  }
  EXPECT_EQ(modeOf(old), 0700u);
  EXPECT_EQ(modeOf(old / "Save"), 0700u);
  EXPECT_EQ(modeOf(old / "prefs.json"), 0600u);
  EXPECT_EQ(modeOf(old / "Save" / "PIC_V02_240501134501_036000.jpg"), 0400u);  // still read-only
  EXPECT_EQ(modeOf(scratch / "outside"), 0644u);
  EXPECT_EQ(modeOf(foreign), 0755u);
  EXPECT_EQ(modeOf(foreign / "letter.txt"), 0644u);
}

}  // namespace
}  // namespace eng
