// SPDX-License-Identifier: GPL-3.0-or-later
// The launch scene's timeline on the real scene: the order of its phases from start to the
// game, the swipe that ignites, and the skip offers.

#include <gtest/gtest.h>

#include <vector>

#include "app/game_content.h"
#include "catalog/app_define.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"
#include "workshop/count_down_ctrl.h"
#include "workshop/s04_launch_v3.h"

namespace {

class LaunchTimeline : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data.path());
    ASSERT_TRUE(engine.start(config));
    content.emplace(engine);
    ASSERT_TRUE(engine.loadFirstScene(AppDefine::Scene_Launch));
    frames(2);
    ASSERT_NE(launch(), nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(0);
  }
  S04LaunchV3* launch() { return engine.runtime().scenes.findComponent<S04LaunchV3>(); }
  bool shown(eng::Node* n) { return n && n->activeInHierarchy(); }
  /// Runs frames until the status is `status` (or a limit), noting every status seen.
  void runUntil(int status) {
    for (int i = 0; i < 2000 && launch() && launch()->status != status; ++i) {
      frames(1);
      if (launch() && (seen.empty() || seen.back() != launch()->status)) seen.push_back(launch()->status);
    }
    ASSERT_NE(launch(), nullptr);
    ASSERT_EQ(launch()->status, status);
  }

  eng::test::ScratchFolder data;
  eng::Engine engine;
  std::optional<GameContent> content;
  std::vector<int> seen;
};

TEST_F(LaunchTimeline, RunsItsPhasesInOrderAndOpensTheGame) {
  S04LaunchV3* s = launch();
  EXPECT_TRUE(shown(s->btnBack));
  EXPECT_FALSE(shown(s->btnSkip));
  EXPECT_FALSE(shown(s->imgFinger));
  s->PushStart();
  EXPECT_FALSE(shown(s->btnBack));
  seen = {s->status};
  runUntil(S04LaunchV3::kSwipeHint);
  EXPECT_TRUE(s->csCntDown->isEnd());
  EXPECT_TRUE(shown(s->imgFinger));
  EXPECT_FALSE(shown(s->btnStart));
  s->MDown({300, 300});
  s->MOver({300, 301});
  seen.push_back(s->status);
  runUntil(S04LaunchV3::kRiseToMiddle);
  EXPECT_TRUE(shown(s->btnSkip));  // offered again as the rocket leaves the pad
  for (int status : {S04LaunchV3::kClimb, S04LaunchV3::kLeave, S04LaunchV3::kAfter, S04LaunchV3::kDone}) runUntil(status);
  const std::vector<int> order = {1, 2, 10, 20, 30, 40, 50, 60, 70, 80, 99};
  EXPECT_EQ(seen, order);
  frames(60);
  EXPECT_EQ(engine.runtime().scenes.active()->name(), AppDefine::Scene_Game);
}

TEST_F(LaunchTimeline, OnlyAReleaseHigherThanItsPressIgnites) {
  S04LaunchV3* s = launch();
  s->isCountDownSkip = true;
  s->PushStart();
  frames(2);
  ASSERT_EQ(s->status, S04LaunchV3::kSwipeHint);  // no wait for the count
  struct Move {
    float down, up;
    bool ignites;
  };
  const Move moves[] = {{500, 500, false}, {500, 420, false}, {300, 300.5f, true}};
  for (const Move& m : moves) {
    s->MDown({375, m.down});
    s->MOver({375, m.up});
    EXPECT_EQ(s->status == S04LaunchV3::kIgnition, m.ignites) << m.down << " -> " << m.up;
  }
}

TEST_F(LaunchTimeline, AnEarlyTouchOffersSkipUntilTheHint) {
  S04LaunchV3* s = launch();
  s->MDown({100, 100});
  frames(1);
  EXPECT_TRUE(shown(s->btnSkip));
  s->PushStart();
  runUntil(S04LaunchV3::kSwipeHint);
  EXPECT_FALSE(shown(s->btnSkip));
  s->MDown({100, 100});  // a touch in the hint is a swipe, not a skip
  frames(1);
  EXPECT_FALSE(shown(s->btnSkip));
}

}  // namespace
