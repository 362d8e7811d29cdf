// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the book mends what a cut-short save left: a photograph whose thumbnail never got
// written is listed again, with a thumbnail made from the full picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/book/book_scene_fixture.h"

namespace book_test {
namespace {

using BookOpenRepair = BookSceneTest;

TEST_F(BookOpenRepair, APhotographWithoutItsThumbnailIsListedAgain) {
  const std::string kept = saveShot({"240501120000", {kPlanet}, 0x3aa0ff});
  const std::string orphan = saveShot({"240501130000", {kVehicle}, 0xff8a3d});
  ASSERT_FALSE(kept.empty());
  ASSERT_FALSE(orphan.empty());
  std::filesystem::remove(PictureStore::thumbPath(orphan));  // killed between the two writes

  open();
  EXPECT_TRUE(std::filesystem::exists(PictureStore::thumbPath(orphan)));
  EXPECT_EQ(heldItems(), (std::vector<std::string>{orphan, kept}));
  ASSERT_NE(record(orphan), nullptr);
}

}  // namespace
}  // namespace book_test
