// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user data and cache folders, paths given in settings, and the check that a data folder
// can be written.

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/files/base_folders.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

// The account's own home folder, as a session started without HOME finds it.
std::string accountHome() { return ::getpwuid(::getuid())->pw_dir; }

TEST(BaseFolders, FollowTheXdgVariablesElseHome) {
  const std::string account = accountHome();
  struct Case { const char* data; const char* cache; const char* home; std::string wantData, wantCache; };
  for (const Case& c : {Case{"/x/data", "/x/cache", "/home/kid", "/x/data/plomet", "/x/cache/plomet"},
                        Case{"", "", "/home/kid", "/home/kid/.local/share/plomet", "/home/kid/.cache/plomet"},
                        Case{"rel", "rel", "/home/kid", "/home/kid/.local/share/plomet", "/home/kid/.cache/plomet"},
                        // No usable HOME: the account's home folder.
                        Case{"", "", "", account + "/.local/share/plomet", account + "/.cache/plomet"},
                        Case{"", "", "kid", account + "/.local/share/plomet", account + "/.cache/plomet"},
                        Case{"", "", nullptr, account + "/.local/share/plomet", account + "/.cache/plomet"}}) {
    setenv("XDG_DATA_HOME", c.data, 1);
    setenv("XDG_CACHE_HOME", c.cache, 1);
    if (c.home) setenv("HOME", c.home, 1);
    else unsetenv("HOME");
    EXPECT_EQ(userDataFolder("plomet"), c.wantData) << c.data << " " << (c.home ? c.home : "no HOME");
    EXPECT_EQ(userCacheFolder("plomet"), c.wantCache) << c.cache << " " << (c.home ? c.home : "no HOME");
  }
}

TEST(BaseFolders, ASettingsPathIsAbsoluteOrInTheHomeFolder) {
  const struct {
    const char* home;  // null: no HOME, so the account's home folder
    const char* value;
    std::optional<std::string> want;
  } cases[] = {
      {"/home/kid", "/srv/photos", "/srv/photos"},
      {"/home/kid", "~", "/home/kid"},
      {"/home/kid", "~/", "/home/kid"},
      {"/home/kid", "~/Pictures/Space", "/home/kid/Pictures/Space"},
      {nullptr, "~/Pictures", accountHome() + "/Pictures"},
      // Relative paths would depend on the folder the game was started from.
      {"/home/kid", "Pictures", std::nullopt},
      {"/home/kid", "./Pictures", std::nullopt},
      {"/home/kid", "", std::nullopt},
      {"/home/kid", "~other/Pictures", std::nullopt},
  };
  for (const auto& c : cases) {
    if (c.home) setenv("HOME", c.home, 1);
    else unsetenv("HOME");
    const std::optional<std::filesystem::path> read = pathFromSetting(c.value);
    EXPECT_EQ(read.has_value(), c.want.has_value()) << c.value;
    if (read && c.want) {
      EXPECT_EQ(*read, *c.want) << c.value;
    }
  }
}

TEST(BaseFolders, AWritableFolderIsMadeAndLeftEmpty) {
  test::ScratchFolder folder;
  std::string error;
  ASSERT_TRUE(prepareWritableFolder(folder / "a/b", error)) << error;
  EXPECT_TRUE(std::filesystem::is_empty(folder / "a/b"));
}

TEST(BaseFolders, AFolderThatCannotBeUsedIsReported) {
  test::ScratchFolder folder;
  std::ofstream(folder / "file") << "x";
  std::string error;
  // Under a plain file no folder can be made, whoever runs the test (root ignores permissions).
  EXPECT_FALSE(prepareWritableFolder(folder / "file/data", error));
  EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
  EXPECT_FALSE(prepareWritableFolder(folder / "file", error));
  EXPECT_FALSE(prepareWritableFolder({}, error));
}

}  // namespace
}  // namespace eng
