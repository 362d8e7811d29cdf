// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process that keeps saving preferences and pictures, at random moments, and checks that
// every file under its final name is always whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/files/atomic_file.h"
#include "engine/image/picture.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

constexpr int pictureSide = 64;
constexpr int thumbnailSide = 210;
constexpr int pictureNames = 3;  // the saver cycles through a few names, replacing old files

struct DataFolder {
  std::filesystem::path root, prefs, pictures, thumbnails;
  explicit DataFolder(const std::filesystem::path& at)
      : root(at), prefs(at / "prefs.json"), pictures(at / "Save"), thumbnails(at / "SaveThum") {
    std::filesystem::create_directories(pictures);
    std::filesystem::create_directories(thumbnails);
  }
};

std::string padFor(int counter) { return std::string(5000, char('a' + counter % 26)); }

// One round of what the game does when a photograph is saved: preferences, picture, thumbnail.
void saveOnce(const DataFolder& data, PreferenceStore& store) {
  const int counter = store.getInt("counter", 0) + 1;
  store.setInt("counter", counter);
  store.setString("tag", "value-" + std::to_string(counter));
  store.setString("pad", padFor(counter));
  store.save();

  const auto shade = static_cast<std::uint8_t>(counter * 37);
  Picture picture{pictureSide, pictureSide,
                  std::vector<std::uint8_t>(pictureSide * pictureSide * 3, shade)};
  const std::string name = "PIC_" + std::to_string(counter % pictureNames) + ".jpg";
  savePictureJpeg(data.pictures / name, picture);
  savePictureJpeg(data.thumbnails / name, scaleBilinear(picture, thumbnailSide, thumbnailSide));
}

[[noreturn]] void saveUntilKilled(const DataFolder& data) {
  alarm(30);  // never outlive a parent that died before killing us
  PreferenceStore store(data.prefs);
  for (;;) saveOnce(data, store);
}

class SaveCrashTest : public ::testing::Test {
 protected:
  // Checks everything under a final name and removes the temporaries a kill left behind.
  void checkFolder(const DataFolder& data) {
    for (const auto& entry : std::filesystem::directory_iterator(data.root)) {
      const std::string name = entry.path().filename().string();
      if (isTemporaryFileName(name)) continue;
      EXPECT_TRUE(name == "prefs.json" || name == "Save" || name == "SaveThum")
          << "unexpected file " << name;
    }
    if (std::filesystem::exists(data.prefs)) {
      const auto json = nlohmann::json::parse(readWholeFile(data.prefs).value_or(""), nullptr,
                                              /*allow_exceptions=*/false);
      ASSERT_TRUE(json.is_object()) << "the preference file does not parse";
      const int counter = json.value("counter", -1);
      EXPECT_GE(counter, lastCounter) << "a saved value went back";
      EXPECT_EQ(json.value("tag", ""), "value-" + std::to_string(counter));
      EXPECT_EQ(json.value("pad", ""), padFor(counter));
      lastCounter = counter;
    }
    for (const auto& [folder, side] :
         {std::pair{data.pictures, pictureSide}, {data.thumbnails, thumbnailSide}}) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (isTemporaryFileName(name)) {
          ++temporariesLeft;
          std::filesystem::remove(entry.path());
          continue;
        }
        const std::optional<Picture> picture = loadPictureFile(entry.path());
        ASSERT_TRUE(picture) << name << " does not decode";
        EXPECT_EQ(picture->width, side);
        EXPECT_EQ(picture->height, side);
        ++picturesChecked;
      }
    }
    for (const auto& entry : std::filesystem::directory_iterator(data.root)) {
      if (isTemporaryFileName(entry.path().filename().string())) {
        ++temporariesLeft;
        std::filesystem::remove(entry.path());
      }
    }
  }

  int lastCounter = -1;
  int temporariesLeft = 0;
  int picturesChecked = 0;
};

TEST_F(SaveCrashTest, KilledSavesNeverLeaveABrokenFileUnderItsName) {
  test::ScratchFolder folder;
  const DataFolder data(folder.path());

  // Kill within about one round of saving, however fast this machine's disk is.
  const auto start = std::chrono::steady_clock::now();
  {
    PreferenceStore store(data.prefs);
    saveOnce(data, store);
  }
  const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  const long longestDelay = std::max<long>(2000, round.count());
  std::mt19937 random(20240501);
  std::uniform_int_distribution<long> delayMicroseconds(0, longestDelay);

  constexpr int kills = 1000;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) saveUntilKilled(data);
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver stopped by itself at kill " << kill;
    checkFolder(data);
    if (HasFatalFailure()) FAIL() << "after kill " << kill;
  }
  // The run must have saved and been interrupted mid-write, or it proved nothing.
  EXPECT_GT(lastCounter, kills / 10);
  EXPECT_GT(temporariesLeft, 0);
  EXPECT_GT(picturesChecked, 0);
  std::cout << "saves completed " << lastCounter << ", temporaries left by kills "
            << temporariesLeft << ", round " << round.count() << " us\n";
}

}  // namespace
}  // namespace eng
