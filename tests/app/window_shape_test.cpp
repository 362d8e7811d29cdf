// SPDX-License-Identifier: GPL-3.0-or-later
// Every scene on every window shape a family may have, from a tall narrow window to a wide
// monitor: each button a child presses lies inside the screen and no picture is stretched, also
// after the window was dragged to another shape while the scene showed.

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_content.h"
#include "app/window_shape_rule.h"
#include "base/scene_names.h"
#include "engine/runtime/engine.h"
#include "game/game_scene.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace {

struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{300, 900},  {460, 921},   {517, 921},   {750, 1334},
                             {900, 600},  {1280, 720},  {1920, 1080}, {2560, 1080}};
const char* const kScenes[] = {SceneNames::kTitle,  SceneNames::kChoice, SceneNames::kFactory,
                               SceneNames::kLaunch, SceneNames::kGame,   SceneNames::kBook,
                               SceneNames::kLoading};

TEST(WindowShapeRule, OnlyStripedBandsTheShadeAFlameAndTheParkedSummaryAreAccepted) {
  struct Case {
    const char* line;
    bool accepted;
  };
  for (const Case& c : {
           Case{"Canvas/panelBody/backgroundBand (workshop/choice_sky) is stretched 4.22 times across", true},
           Case{"Canvas/panelBody/recTpanelConsole (game/console_plate) is stretched 3.16 times across", true},
           Case{"Canvas/panelBody/panelUI2back (game/camera_screen_back) is stretched 2.37 times across", true},
           Case{"Canvas/panelBody/rocketView/rocket0/skirts1/fire1/flame (rocket/flame) is stretched 0.90 times across",
                true},
           Case{"Canvas/panelBody/summary/Panel/CloseButton is off the screen: x 1..2, y 3..4 of 5 x 6", true},
           Case{"Canvas/panelBody/summary/Panel/CloseButton reaches out of the screen: x 1..2, y 3..4 of 5 x 6", false},
           Case{"Canvas/panelBody/background (workshop/choice_back) is stretched 4.22 times across", false},
           Case{"Canvas/panelBody/BackButton is off the screen: x 1..2, y 3..4 of 5 x 6", false},
           Case{"Canvas/Stars (space/stars_far) is stretched 0.56 times across", false}}) {
    EXPECT_EQ(isAcceptedShapeFault(c.line), c.accepted) << c.line;
  }
}

/// The real game, on a data folder of its own.
class GameOnScreen {
 protected:
  /// Headless at that size, or in a real window (on SDL's offscreen video driver) that can be
  /// resized.
  void start(Shape shape, bool window = false) {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data_.path());
    config.window.headless = !window;
    config.window.width = shape.width;
    config.window.height = shape.height;
    ASSERT_TRUE(engine_.start(config));
    content_.emplace(engine_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.runFrame(0);
  }
  std::vector<std::string> faults(Shape shape) {
    std::vector<std::string> found;
    for (std::string& line : windowShapeFaults(engine_.runtime().scenes, shape.width, shape.height)) {
      if (!isAcceptedShapeFault(line)) found.push_back(std::move(line));
    }
    return found;
  }

  eng::test::ScratchFolder data_;
  eng::Engine engine_;
  std::optional<GameContent> content_;
};

class WindowShape : public GameOnScreen, public ::testing::TestWithParam<std::tuple<const char*, Shape>> {};

TEST_P(WindowShape, EveryButtonInsideAndNoPictureStretched) {
  const auto [scene, shape] = GetParam();
  start(shape);
  ASSERT_TRUE(engine_.loadFirstScene(scene));
  // Long enough for every scene's opening moves (the choice's carousel, the launch's rise).
  frames(90);
  EXPECT_EQ(faults(shape), std::vector<std::string>{}) << scene << " at " << shape.width << "x" << shape.height;
  if (GameScene* game = engine_.runtime().scenes.findComponent<GameScene>()) {
    game->PushCamera();  // the camera screen has buttons and a shade of its own
    frames(30);
    EXPECT_EQ(faults(shape), std::vector<std::string>{}) << "the camera screen at " << shape.width << "x"
                                                         << shape.height;
  }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<const char*, Shape>>& info) {
  const auto [scene, shape] = info.param;
  return std::string(scene) + "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, WindowShape,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kShapes)),
                         caseName);

class LiveResize : public GameOnScreen, public ::testing::TestWithParam<const char*> {};

// A landscape window made tall and narrow, very wide, then a phone's shape, while the scene shows.
TEST_P(LiveResize, EveryButtonStaysInsideAndNoPictureStretches) {
  const char* scene = GetParam();
  start({900, 600}, true);
  SDL_Window* window = engine_.renderer().window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(engine_.loadFirstScene(scene));
  frames(30);
  for (Shape shape : {Shape{300, 900}, Shape{2560, 1080}, Shape{517, 921}}) {
    SDL_SetWindowSize(window, shape.width, shape.height);
    frames(30);
    const Shape now{engine_.renderer().width(), engine_.renderer().height()};
    ASSERT_EQ(now.width, shape.width);
    ASSERT_EQ(now.height, shape.height);
    EXPECT_EQ(faults(now), std::vector<std::string>{}) << scene << " resized to " << now.width << "x" << now.height;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, LiveResize, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
