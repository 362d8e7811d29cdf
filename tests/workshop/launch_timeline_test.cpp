// SPDX-License-Identifier: GPL-3.0-or-later
// The launch scene's timeline on the real scene: the order of its phases from start to the
// game, the swipe that ignites, and the skip offers.

#include <gtest/gtest.h>

#include <vector>

#include "app/game_content.h"
#include "base/scene_names.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"
#include "workshop/countdown.h"
#include "workshop/launch_scene.h"

namespace {

class LaunchTimeline : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data.path());
    ASSERT_TRUE(engine.start(config));
    content.emplace(engine);
    ASSERT_TRUE(engine.loadFirstScene(SceneNames::kLaunch));
    frames(2);
    ASSERT_NE(launch(), nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(0);
  }
  LaunchScene* launch() { return engine.runtime().scenes.findComponent<LaunchScene>(); }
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
  LaunchScene* s = launch();
  EXPECT_TRUE(shown(s->backButton));
  EXPECT_FALSE(shown(s->skipButton));
  EXPECT_FALSE(shown(s->finger));
  s->PushStart();
  EXPECT_FALSE(shown(s->backButton));
  seen = {s->status};
  runUntil(LaunchScene::kSwipeHint);
  EXPECT_TRUE(s->countdown->isEnd());
  EXPECT_TRUE(shown(s->finger));
  EXPECT_FALSE(shown(s->startButton));
  s->MDown({300, 300});
  s->MOver({300, 301});
  seen.push_back(s->status);
  runUntil(LaunchScene::kRiseToMiddle);
  EXPECT_TRUE(shown(s->skipButton));  // offered again as the rocket leaves the pad
  for (int status : {LaunchScene::kClimb, LaunchScene::kLeave, LaunchScene::kAfter, LaunchScene::kDone}) runUntil(status);
  const std::vector<int> order = {1, 2, 10, 20, 30, 40, 50, 60, 70, 80, 99};
  EXPECT_EQ(seen, order);
  frames(60);
  EXPECT_EQ(engine.runtime().scenes.active()->name(), SceneNames::kGame);
}

TEST_F(LaunchTimeline, OnlyAReleaseHigherThanItsPressIgnites) {
  LaunchScene* s = launch();
  s->skipCountdown = true;
  s->PushStart();
  frames(2);
  ASSERT_EQ(s->status, LaunchScene::kSwipeHint);  // no wait for the count
  struct Move {
    float down, up;
    bool ignites;
  };
  const Move moves[] = {{500, 500, false}, {500, 420, false}, {300, 300.5f, true}};
  for (const Move& m : moves) {
    s->MDown({375, m.down});
    s->MOver({375, m.up});
    EXPECT_EQ(s->status == LaunchScene::kIgnition, m.ignites) << m.down << " -> " << m.up;
  }
}

TEST_F(LaunchTimeline, AnEarlyTouchOffersSkipUntilTheHint) {
  LaunchScene* s = launch();
  s->MDown({100, 100});
  frames(1);
  EXPECT_TRUE(shown(s->skipButton));
  s->PushStart();
  runUntil(LaunchScene::kSwipeHint);
  EXPECT_FALSE(shown(s->skipButton));
  s->MDown({100, 100});  // a touch in the hint is a swipe, not a skip
  frames(1);
  EXPECT_FALSE(shown(s->skipButton));
}

}  // namespace
