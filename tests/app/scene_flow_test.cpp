// SPDX-License-Identifier: GPL-3.0-or-later
// Switching scenes: what "FROMSCENENO" holds afterwards, a second request during a fade, and
// the white fade itself.

#include <gtest/gtest.h>

#include <optional>

#include "app/android_info.h"
#include "app/fade_manager.h"
#include "app/game_content.h"
#include "catalog/app_define.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/engine.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace {

class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data_.path());
    ASSERT_TRUE(engine_.start(config));
    content_.emplace(engine_);
    ASSERT_TRUE(engine_.loadFirstScene(AppDefine::Scene_Title));
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.runFrame(0);
  }
  std::string scene() { return engine_.runtime().scenes.activeName(); }
  /// Mean of all colour channels of the drawn frame, 0..255.
  double meanBrightness() {
    eng::Picture p = engine_.drawAndReadBack();
    double sum = 0;
    for (auto v : p.rgb) sum += v;
    return p.rgb.empty() ? 0 : sum / p.rgb.size();
  }

  eng::test::ScratchFolder data_;
  eng::Engine engine_;
  std::optional<GameContent> content_;
};

TEST_F(SceneFlow, StoredSceneThatNamesNoWayOnFallsBackToTheDefaultAndStoresIt) {
  // A damaged preference file must not leave the loading scene waiting for a scene that never
  // comes, nor send it back to itself.
  for (const char* stored : {"", "s07_Nowhere", "s05_Game ", AppDefine::Scene_Loading}) {
    SCOPED_TRACE(std::string("stored \"") + stored + "\"");
    AndroidInfo::setFromSceneNo(stored);
    EXPECT_TRUE(AndroidInfo::goScene2(AppDefine::Scene_Choice));
    EXPECT_EQ(AndroidInfo::getFromSceneNo(), AppDefine::Scene_Choice);
    frames(60);
    EXPECT_EQ(scene(), AppDefine::Scene_Choice);
  }
}

TEST_F(SceneFlow, StoredSceneIsWhereTheSwitchGoes) {
  AndroidInfo::setFromSceneNo(AppDefine::Scene_Book);
  EXPECT_TRUE(AndroidInfo::goScene2(AppDefine::Scene_Title));
  frames(60);
  EXPECT_EQ(scene(), AppDefine::Scene_Book);
}

TEST_F(SceneFlow, MissingStoredSceneMeansTheTitle) {
  engine_.runtime().preferences->deleteKey("FROMSCENENO");
  EXPECT_EQ(AndroidInfo::getFromSceneNo(), AppDefine::Scene_Title);
}

TEST_F(SceneFlow, SecondSwitchInTheSameFrameIsDroppedButRecorded) {
  AndroidInfo::goScene(AppDefine::Scene_Book);
  AndroidInfo::goSceneForceArgSave(AppDefine::Scene_Game, AppDefine::Scene_Loading);
  EXPECT_EQ(AndroidInfo::getFromSceneNo(), AppDefine::Scene_Game);
  frames(60);
  EXPECT_EQ(scene(), AppDefine::Scene_Book);
}

TEST_F(SceneFlow, FadeIsWhiteAtItsPeakAndGoneAfterwards) {
  double before = meanBrightness();
  AndroidInfo::goScene(AppDefine::Scene_Choice);
  FadeManager* fade = FadeManager::Instance();
  ASSERT_NE(fade, nullptr);
  // Run to the frame the fade covers the screen completely.
  for (int i = 0; i < 60 && fade->fadeAlpha < 1; ++i) frames(1);
  EXPECT_EQ(fade->fadeAlpha, 1);
  EXPECT_GT(meanBrightness(), 250);
  frames(60);
  EXPECT_EQ(scene(), AppDefine::Scene_Choice);
  EXPECT_FALSE(fade->isFading);
  EXPECT_LT(meanBrightness(), before + 40);  // the new scene, not a veil of white
}

TEST_F(SceneFlow, ImmediateSwitchesSkipTheFade) {
  AndroidInfo::goSceneDirect(AppDefine::Scene_Game);
  frames(1);
  EXPECT_EQ(scene(), AppDefine::Scene_Game);
  EXPECT_EQ(AndroidInfo::getFromSceneNo(), AppDefine::Scene_Title);
  AndroidInfo::goSceneNoSave(AppDefine::Scene_Book);
  frames(1);
  EXPECT_EQ(scene(), AppDefine::Scene_Book);
  EXPECT_EQ(AndroidInfo::getFromSceneNo(), AppDefine::Scene_Title);
}

}  // namespace
