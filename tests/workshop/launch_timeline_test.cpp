// SPDX-License-Identifier: GPL-3.0-or-later
// The launch scene's timeline on the real scene: the order of its phases from start to the
// game, the swipe that ignites, and the skip offers.

#include <gtest/gtest.h>

#include <vector>

#include "app/game_content.h"
#include "engine/audio/audio_system.h"
#include "engine/particles/particle_emitter.h"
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

// The go picture already shows the upward arrow: a swipe on it, or one begun earlier and lifted
// once the hint is on, ignites; one made wholly while the digits count does not.
TEST_F(LaunchTimeline, ASwipeOnGoOrHeldIntoTheHintIgnites) {
  enum Phase { kDigits, kGo, kHint };
  struct Case {
    const char* name;
    Phase pressed, released;
    float rise;  // pixels from press to release
    bool ignites;
  };
  const Case cases[] = {
      {"on the digits", kDigits, kDigits, 200, false},
      {"on go", kGo, kGo, 200, true},
      {"from the digits into the hint", kDigits, kHint, 200, true},
      {"from go into the hint", kGo, kHint, 200, true},
      {"downwards on go", kGo, kGo, -200, false},
      {"at the hint", kHint, kHint, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.runtime().scenes.load(SceneNames::kLaunch);
    frames(2);
    LaunchScene* s = launch();
    ASSERT_NE(s, nullptr);
    s->PushStart();
    auto reach = [&](Phase p) {
      for (int i = 0; i < 1000; ++i) {
        bool there = p == kDigits ? s->countdown->status == Countdown::kCounting
                     : p == kGo   ? s->countdown->status == Countdown::kGo
                                  : s->status == LaunchScene::kSwipeHint;
        if (there || s->status >= LaunchScene::kIgnition) return;
        frames(1);
      }
    };
    reach(c.pressed);
    s->MDown({375, 400});
    reach(c.released);
    s->MOver({375, 400 + c.rise});
    frames(1);
    if (!c.ignites) {
      runUntil(LaunchScene::kSwipeHint);
      frames(30);
    }
    EXPECT_EQ(s->status >= LaunchScene::kIgnition, c.ignites) << s->status;
    EXPECT_FALSE(shown(s->countdown->display)) << "the count is over either way";
  }
}

TEST_F(LaunchTimeline, ATouchAtTheHintThatDoesNotIgniteIsAnswered) {
  LaunchScene* s = launch();
  s->skipCountdown = true;
  s->PushStart();
  runUntil(LaunchScene::kSwipeHint);
  engine.runtime().audio->takeStarts();
  s->MDown({375, 400});
  s->MOver({375, 400});
  std::vector<std::string> started;
  for (const auto& start : engine.runtime().audio->takeStarts()) started.push_back(start.clipName);
  EXPECT_EQ(started, std::vector<std::string>{"se_swipe_hint"});
  EXPECT_EQ(s->status, LaunchScene::kSwipeHint);
}

// The smoke's source rises with the rocket's foot, and stays with it while the sky scrolls
// under the rocket in the middle; as the rocket leaves, the source stays on the sky.
TEST_F(LaunchTimeline, TheSmokeRisesWithTheRocketsFoot) {
  LaunchScene* s = launch();
  s->skipCountdown = true;
  s->PushStart();
  runUntil(LaunchScene::kSwipeHint);
  s->MDown({375, 400});
  s->MOver({375, 600});
  runUntil(LaunchScene::kRiseToMiddle);
  eng::Node* smoke = s->smoke->node();
  const float below = smoke->worldPosition().y - s->rocketHolder->worldPosition().y;
  const float start = s->rocketHolder->worldPosition().y;
  std::optional<float> onSky;
  while (s->status < LaunchScene::kAfter) {
    frames(1);
    if (s->status == LaunchScene::kRiseToMiddle || s->status == LaunchScene::kClimb) {
      EXPECT_NEAR(smoke->worldPosition().y - s->rocketHolder->worldPosition().y, below, 1e-3f) << s->status;
    } else if (s->status == LaunchScene::kLeave) {
      if (!onSky) onSky = smoke->anchoredPosition().y;
      EXPECT_EQ(smoke->anchoredPosition().y, *onSky);
    }
  }
  EXPECT_GT(s->rocketHolder->worldPosition().y - start, 5) << "the rocket rose";
  EXPECT_LT(s->skyFront->anchoredPosition().y, -1000) << "the sky scrolled";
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
