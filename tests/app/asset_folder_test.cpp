// SPDX-License-Identifier: GPL-3.0-or-later
// The assets are found from the program's folder: the install layout, else a build tree's source.

#include <gtest/gtest.h>

#include <fstream>

#include "app/asset_folder.h"
#include "tests/engine/scratch_folder.h"

namespace {
namespace fs = std::filesystem;

TEST(AssetFolder, InstalledBuildTreeOrNothing) {
  eng::test::ScratchFolder root;
  fs::create_directories(root / "usr/games");
  fs::create_directories(root / "usr/share/games/plomet/scenes");
  fs::create_directories(root / "src/assets/scenes");
  fs::create_directories(root / "build");
  fs::create_directories(root / "elsewhere");
  std::ofstream(root / "build/CMakeCache.txt") << "";
  const fs::path layout = "../share/games/plomet";
  const fs::path source = root / "src/assets";
  // A moved install (a DESTDIR, another prefix) still finds its own assets.
  EXPECT_EQ(findAssets(root / "usr/games", layout, source), root / "usr/share/games/plomet");
  EXPECT_EQ(findAssets(root / "build", layout, source), source);
  // An installed program never falls back to the source tree it was built from.
  EXPECT_EQ(findAssets(root / "elsewhere", layout, source), std::nullopt);
  EXPECT_EQ(findAssets(root / "build", layout, root / "missing"), std::nullopt);
}

}  // namespace
