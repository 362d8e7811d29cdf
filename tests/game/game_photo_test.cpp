// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a photo in the real game scene: the Shutter leads to the photo screen with the
// caption of what is inside the viewfinder; save stores both files and raises the book's badge;
// retry goes back to the camera as it was, saving nothing.

#include <filesystem>
#include <regex>

#include "base/preference_keys.h"
#include "catalog/picture_store.h"
#include "engine/image/picture.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "objects/spawner.h"
#include "tests/game/game_scene_fixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Drives the photo flow through the scene controller's button methods and checks what reaches the
// screens, the preferences and the disk. The tests open the camera screen with PushCamera before
// they press the Shutter, then look at the picture held by the controller, which lets it go on
// save or retry. Saved pictures are read back from their folders as files.
class GamePhoto : public GameSceneTest {
 protected:
  std::vector<fs::path> files(const fs::path& dir) {
    std::vector<fs::path> out;
    // A missing folder counts as empty, because directory_iterator would throw on it; a test that
    // saves nothing passes whether or not the folder was made.
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    return out;
  }
  std::string caption(int line) {
    const char* names[] = {"txtP3Title1", "txtP3Title2", "txtP3Title3"};
    return node(std::string("Canvas/panelBody/panelUI3/photoMount/") + names[line])
        ->getComponent<eng::Text>()->text;
  }
  // Presses the Shutter and runs 90 frames (1.5 x 60), after which the photo screen is up; the
  // camera screen must be open already.
  void shoot() {
    controller()->PushCamera2();
    seconds(1.5f);
  }
};

TEST_F(GamePhoto, ShutterShowsThePhotoNamingWhatIsInTheViewfinder) {
  // A planet in the middle of the view, and one far outside the viewfinder.
  flight()->spawner->makeObjectRect(6, 2, {0, 0}, true);
  // Both planets exist in the scene, so the single photo subject expected below shows that the
  // choice goes by position.
  flight()->spawner->makeObjectRect(7, 0, {0, 2000}, true);
  controller()->PushCamera();
  frames(2);
  shoot();
  EXPECT_TRUE(node("Canvas/panelBody/panelUI3")->activeSelf());
  EXPECT_FALSE(node("Canvas/panelBody/panelUI2")->activeSelf());
  ASSERT_EQ(controller()->photoSubjects.size(), 1u);
  EXPECT_EQ(controller()->photoSubjects[0].no, 6);
  EXPECT_EQ(controller()->photoSubjects[0].no2, 2);
  std::string all = caption(0) + caption(1) + caption(2);
  // The lines are joined and just the first three bytes of the name are looked for, so a name
  // broken later on still matches.
  EXPECT_NE(all.find(controller()->photoSubjects[0].name2.substr(0, 3)), std::string::npos) << all;
  ASSERT_TRUE(controller()->takenPicture);
  EXPECT_GT(controller()->takenPicture->width, 100);
}

TEST_F(GamePhoto, SaveStoresBothFilesRaisesTheBadgeAndFliesOn) {
  flight()->spawner->makeObjectRect(6, 2, {0, 0}, true);
  controller()->PushCamera();
  frames(2);
  shoot();
  // Copied before saving, because the controller no longer holds the picture afterwards and its
  // size is compared with the stored file.
  eng::Picture taken = *controller()->takenPicture;
  controller()->PushSave();
  controller()->PushSave();  // a second tap saves nothing more
  frames(3);
  auto saved = files(PictureStore::fullFolder());
  auto thumbs = files(PictureStore::thumbFolder());
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_EQ(thumbs.size(), 1u);
  std::string name = saved[0].filename().string();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(PIC_V02_\d{12}_.+\.jpg)"))) << name;
  EXPECT_EQ(thumbs[0].filename().string(), name);
  auto full = eng::loadPictureFile(saved[0]);
  auto thumb = eng::loadPictureFile(thumbs[0]);
  ASSERT_TRUE(full && thumb);
  EXPECT_EQ(full->width, taken.width);
  EXPECT_EQ(full->height, taken.height);
  EXPECT_EQ(thumb->width, 210);
  EXPECT_EQ(thumb->height, 210);
  // The default of -1 tells a missing key from a stored 0; here 0 goes with a visible imgNew.
  EXPECT_EQ(rt().preferences->getInt(PrefKeys::kBookBadge, -1), 0);
  EXPECT_TRUE(node("Canvas/panelBody/panelUI1/BookButton/imgNew")->activeSelf());
  EXPECT_TRUE(node("Canvas/panelBody/panelUI1")->activeSelf());
  EXPECT_FALSE(controller()->takenPicture);
}

TEST_F(GamePhoto, RetryReturnsToTheCameraWhereThePhotoWasTakenWithoutSaving) {
  controller()->PushCamera();
  controller()->PushPMon("1.2");
  seconds(0.5f);
  controller()->PushPMoff();
  frames(1);
  float zoom = flight()->zoom;
  eng::Vec2 where = flight()->panelCam->anchoredPosition();
  // Without a zoom clearly above 1, a retry that merely reset the camera would pass too.
  ASSERT_GT(zoom, 1.3f);
  shoot();
  controller()->PushRetry();
  EXPECT_TRUE(node("Canvas/panelBody/panelUI2")->activeSelf());  // in the same frame
  // A frame runs first, so the flight's own update must also leave the restored view alone.
  frames(1);
  EXPECT_FLOAT_EQ(flight()->zoom, zoom);
  EXPECT_NEAR(flight()->panelCam->anchoredPosition().x, where.x, 1e-3f);
  EXPECT_NEAR(flight()->panelCam->anchoredPosition().y, where.y, 1e-3f);
  EXPECT_FALSE(controller()->takenPicture);
  EXPECT_TRUE(files(PictureStore::fullFolder()).empty());
}

TEST_F(GamePhoto, TheObjectsStandStillFromTheShutterUntilPlayGoesOn) {
  flight()->spawner->makeObjectRect(6, 2, {0, 0}, true);
  controller()->PushCamera();
  controller()->PushCamera2();
  frames(1);
  EXPECT_FALSE(flight()->spawner->running);
  seconds(1.5f);
  controller()->PushRetry();
  // No frame runs in between: PushRetry itself must set the objects going again.
  EXPECT_TRUE(flight()->spawner->running);
}

}  // namespace
}  // namespace game::test
