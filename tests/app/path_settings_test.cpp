// SPDX-License-Identifier: GPL-3.0-or-later
// Folders and files named in the settings: "~" is the home folder, and a relative path is
// refused with a line that says what to give instead, in a config file and on the command line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/game_options.h"
#include "engine/runtime/options.h"
#include "tests/engine/scratch_folder.h"

namespace {

using eng::Options;

constexpr const char* kPathKeys[] = {"data-dir", "cache-dir", "assets-dir", "font", "pictures_dir", "ads_dir"};

TEST(PathSettings, AConfigFileMayNameFoldersUnderHomeButNotRelativeOnes) {
  eng::test::ScratchFolder folder;
  setenv("HOME", "/home/kid", 1);
  for (const char* key : kPathKeys) {
    SCOPED_TRACE(key);
    const std::filesystem::path system = folder / "system.conf", user = folder / "user.conf";
    std::ofstream(system) << key << "=~/From System\n";
    std::ofstream(user) << key << "=Relative/Folder\n";
    Options o(gameOptionSpecs());
    ::testing::internal::CaptureStderr();
    std::string lockProblem;
    o.load({{}, system, user}, Options(gameOptionSpecs()), lockProblem);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The refused line leaves the earlier layer's value in force.
    EXPECT_EQ(o.path(key), "/home/kid/From System");
    EXPECT_NE(log.find(std::string("user.conf:1: \"") + key +
                       "\" does not take \"Relative/Folder\": give an absolute path, or one that "
                       "starts with ~/; line skipped"),
              std::string::npos)
        << log;
  }
}

TEST(PathSettings, TheCommandLineRefusesARelativePath) {
  setenv("HOME", "/home/kid", 1);
  for (const char* key : kPathKeys) {
    SCOPED_TRACE(key);
    std::string relative = std::string("--") + key + "=kept", underHome = std::string("--") + key + "=~/kept";
    for (std::string* arg : {&relative, &underHome}) {
      char* argv[] = {const_cast<char*>("plomet"), arg->data()};
      Options o(gameOptionSpecs());
      std::string error;
      const bool parsed = o.parseCommandLine(2, argv, error);
      EXPECT_EQ(parsed, arg == &underHome) << *arg << ": " << error;
      if (parsed) {
        EXPECT_EQ(o.path(key), "/home/kid/kept");
      } else {
        EXPECT_NE(error.find("give an absolute path, or one that starts with ~/"), std::string::npos) << error;
      }
    }
  }
}

}  // namespace
