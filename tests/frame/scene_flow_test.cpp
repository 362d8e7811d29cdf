// SPDX-License-Identifier: GPL-3.0-or-later
// Switching scenes: what "FROMSCENENO" holds afterwards, a second request during a fade, and
// the white fade itself.

#include <gtest/gtest.h>

#include <optional>

#include "app/game_content.h"
#include "base/scene_names.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/engine.h"
#include "frame/scene_fade.h"
#include "frame/scene_flow.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace {

class SceneFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data_.path());
    ASSERT_TRUE(engine_.start(config));
    content_.emplace(engine_);
    ASSERT_TRUE(engine_.loadFirstScene(SceneNames::kTitle));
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

TEST_F(SceneFlowTest, StoredSceneThatNamesNoWayOnFallsBackToTheDefaultAndStoresIt) {
  // A damaged preference file must not leave the loading scene waiting for a scene that never
  // comes, nor send it back to itself.
  for (const char* stored : {"", "s07_Nowhere", "s05_Game ", SceneNames::kLoading}) {
    SCOPED_TRACE(std::string("stored \"") + stored + "\"");
    SceneFlow::setPreviousScene(stored);
    EXPECT_TRUE(SceneFlow::fadeToPrevious(SceneNames::kChoice));
    EXPECT_EQ(SceneFlow::previousScene(), SceneNames::kChoice);
    frames(60);
    EXPECT_EQ(scene(), SceneNames::kChoice);
  }
}

TEST_F(SceneFlowTest, StoredSceneIsWhereTheSwitchGoes) {
  SceneFlow::setPreviousScene(SceneNames::kBook);
  EXPECT_TRUE(SceneFlow::fadeToPrevious(SceneNames::kTitle));
  frames(60);
  EXPECT_EQ(scene(), SceneNames::kBook);
}

TEST_F(SceneFlowTest, MissingStoredSceneMeansTheTitle) {
  engine_.runtime().preferences->deleteKey("FROMSCENENO");
  EXPECT_EQ(SceneFlow::previousScene(), SceneNames::kTitle);
}

TEST_F(SceneFlowTest, SwitchRefusedWhileTheFadeRunsOutRecordsNothing) {
  // A second tap while the screen turns white belongs to the scene that is going: it must not
  // change where the loading scene or a later back button leads.
  ASSERT_TRUE(SceneFlow::fadeTo(SceneNames::kBook));
  for (int frame = 0; scene() != SceneNames::kBook; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_LT(frame, 60);
    EXPECT_FALSE(SceneFlow::fadeThroughLoading(SceneNames::kGame, SceneNames::kLoading));
    EXPECT_FALSE(SceneFlow::fadeToPrevious(SceneNames::kChoice));
    EXPECT_FALSE(SceneFlow::fadeTo(SceneNames::kChoice));
    EXPECT_EQ(SceneFlow::previousScene(), SceneNames::kTitle);
    frames(1);
  }
  frames(60);
  EXPECT_EQ(scene(), SceneNames::kBook);
  EXPECT_EQ(SceneFlow::previousScene(), SceneNames::kTitle);
}

TEST_F(SceneFlowTest, SwitchAskedWhileTheNextSceneFadesInGoesAfterIt) {
  ASSERT_TRUE(SceneFlow::fadeTo(SceneNames::kChoice));
  while (scene() != SceneNames::kChoice) frames(1);
  SceneFade* fade = SceneFade::current();
  ASSERT_TRUE(fade->isFading);
  EXPECT_TRUE(SceneFlow::fadeTo(SceneNames::kFactory));
  EXPECT_EQ(SceneFlow::previousScene(), SceneNames::kChoice);
  // One waits at most: a third request is refused and records nothing.
  EXPECT_FALSE(SceneFlow::fadeThroughLoading(SceneNames::kTitle, SceneNames::kLoading));
  EXPECT_EQ(SceneFlow::previousScene(), SceneNames::kChoice);
  frames(60);
  EXPECT_EQ(scene(), SceneNames::kFactory);
  EXPECT_FALSE(fade->isFading);
  EXPECT_TRUE(fade->takesRequest());
}

TEST_F(SceneFlowTest, WaitingSwitchIsDroppedWhenItsSceneIsReplacedAtOnce) {
  ASSERT_TRUE(SceneFlow::fadeTo(SceneNames::kChoice));
  while (scene() != SceneNames::kChoice) frames(1);
  EXPECT_TRUE(SceneFlow::fadeTo(SceneNames::kFactory));
  SceneFlow::loadNowUnremembered(SceneNames::kBook);
  frames(60);
  EXPECT_EQ(scene(), SceneNames::kBook);
  EXPECT_FALSE(SceneFade::current()->isFading);
}

TEST_F(SceneFlowTest, FadeIsWhiteAtItsPeakAndGoneAfterwards) {
  double before = meanBrightness();
  SceneFlow::fadeTo(SceneNames::kChoice);
  SceneFade* fade = SceneFade::current();
  ASSERT_NE(fade, nullptr);
  // Run to the frame the fade covers the screen completely.
  for (int i = 0; i < 60 && fade->fadeAlpha < 1; ++i) frames(1);
  EXPECT_EQ(fade->fadeAlpha, 1);
  EXPECT_GT(meanBrightness(), 250);
  frames(60);
  EXPECT_EQ(scene(), SceneNames::kChoice);
  EXPECT_FALSE(fade->isFading);
  EXPECT_LT(meanBrightness(), before + 40);  // the new scene, not a veil of white
}

TEST_F(SceneFlowTest, ImmediateSwitchesSkipTheFade) {
  SceneFlow::loadNow(SceneNames::kGame);
  frames(1);
  EXPECT_EQ(scene(), SceneNames::kGame);
  EXPECT_EQ(SceneFlow::previousScene(), SceneNames::kTitle);
  SceneFlow::loadNowUnremembered(SceneNames::kBook);
  frames(1);
  EXPECT_EQ(scene(), SceneNames::kBook);
  EXPECT_EQ(SceneFlow::previousScene(), SceneNames::kTitle);
}

}  // namespace
