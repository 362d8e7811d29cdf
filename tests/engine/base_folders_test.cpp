// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user data and cache folders, and the check that a data folder can be written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/files/base_folders.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

TEST(BaseFolders, FollowTheXdgVariablesElseHome) {
  struct Case { const char* data; const char* cache; const char* home; const char* wantData; const char* wantCache; };
  for (const Case& c : {Case{"/x/data", "/x/cache", "/home/kid", "/x/data/plomet", "/x/cache/plomet"},
                        Case{"", "", "/home/kid", "/home/kid/.local/share/plomet", "/home/kid/.cache/plomet"},
                        Case{"rel", "rel", "/home/kid", "/home/kid/.local/share/plomet", "/home/kid/.cache/plomet"},
                        Case{"", "", "", "", ""}}) {
    setenv("XDG_DATA_HOME", c.data, 1);
    setenv("XDG_CACHE_HOME", c.cache, 1);
    setenv("HOME", c.home, 1);
    EXPECT_EQ(userDataFolder("plomet"), c.wantData) << c.data << " " << c.home;
    EXPECT_EQ(userCacheFolder("plomet"), c.wantCache) << c.cache << " " << c.home;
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
