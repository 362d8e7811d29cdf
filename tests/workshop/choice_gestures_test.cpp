// SPDX-License-Identifier: GPL-3.0-or-later
// The choice scene's carousel under real touches on screens of several sizes: how far a press
// must travel sideways, in canvas units, to turn the carousel instead of taking the rocket.

#include <gtest/gtest.h>

#include <optional>

#include "app/game_content.h"
#include "base/scene_names.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"
#include "workshop/rocket_carousel.h"

namespace {

struct Gesture {
  const char* name;
  int screenHeight;     // pixels; the width keeps the design's portrait aspect
  float sideways;       // canvas units
  float upwards;        // canvas units
  bool liftAsItMoves;   // the finger lifts in the frame it moved: no drag is ever heard
  bool turns;
};

class ChoiceGesture : public ::testing::TestWithParam<Gesture> {};

TEST_P(ChoiceGesture, TurnsOnlyForASwipe) {
  const Gesture& g = GetParam();
  eng::test::ScratchFolder data;
  eng::Engine engine;
  eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data.path());
  config.window.height = g.screenHeight;
  config.window.width = g.screenHeight * 750 / 1334;
  ASSERT_TRUE(engine.start(config));
  std::optional<GameContent> content(std::in_place, engine);
  ASSERT_TRUE(engine.loadFirstScene(SceneNames::kChoice));
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(0);
  };
  frames(3);
  auto* carousel = engine.runtime().scenes.findComponent<RocketCarousel>();
  ASSERT_NE(carousel, nullptr);

  // On the carousel, a little above the middle of the screen.
  const float pixelsPerUnit = g.screenHeight / 1334.0f;
  const eng::Vec2 from{config.window.width * 0.5f, g.screenHeight * 0.55f};
  const eng::Vec2 to = from + eng::Vec2{g.sideways, g.upwards} * pixelsPerUnit;
  eng::Input& input = engine.runtime().input;
  input.queueDown(0, from);
  frames(1);
  if (!g.liftAsItMoves) {
    // On its way in small steps, as a finger goes.
    for (int i = 1; i <= 4; ++i) {
      input.queueMove(0, from + (to - from) * (i / 4.0f));
      frames(1);
    }
  } else {
    input.queueMove(0, to);
  }
  input.queueUp(0, to);
  frames(1);
  EXPECT_EQ(carousel->queuedSteps.size(), g.turns ? 1u : 0u);
  frames(60);
  EXPECT_EQ(engine.runtime().scenes.activeName(), g.turns ? SceneNames::kChoice : SceneNames::kLaunch);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChoiceGesture,
    ::testing::Values(Gesture{"SixPixelWobble", 1334, 6, 0, false, false},
                      Gesture{"WobbleOnTheDesignScreen", 1334, 30, 10, false, false},
                      Gesture{"WobbleOnADenseScreen", 2668, 30, -10, false, false},
                      Gesture{"UpAndALittleSideways", 1334, 25, 200, false, false},
                      Gesture{"SwipeOnADenseScreen", 2668, -50, 0, false, true},
                      Gesture{"SwipeOnASmallScreen", 667, 50, 0, false, true},
                      Gesture{"FlickLiftedAsItMoves", 1334, -80, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
