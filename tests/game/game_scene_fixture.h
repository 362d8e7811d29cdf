// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real game scene, headless, for tests of the flight and its screens: a throw-away data
// folder, fixed frames, fingers fed straight into the input, and the scene's controllers at hand.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/game_content.h"
#include "base/scene_names.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/graphic_walk.h"
#include "game/flight_controller.h"
#include "game/game_scene.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace game::test {

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, data.path());
    ASSERT_TRUE(engine.start(config));
    content.emplace(engine);
    ASSERT_TRUE(engine.loadFirstScene(SceneNames::kGame));
    frames(2);
    ASSERT_NE(flight(), nullptr);
    ASSERT_NE(controller(), nullptr);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(0);
  }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
  eng::Runtime& rt() { return engine.runtime(); }
  FlightController* flight() { return rt().scenes.findComponent<FlightController>(); }
  GameScene* controller() { return rt().scenes.findComponent<GameScene>(); }
  /// A node of the game scene by its path, active or not.
  eng::Node* node(const std::string& path) { return rt().scenes.active()->findPath(path); }

  /// A screen point (pixels, origin bottom left) at an offset from the body centre, in halves
  /// of the body: (1, 0) is the middle of the right edge.
  eng::Vec2 bodyPoint(eng::Vec2 relative) {
    FlightController* g = flight();
    return {g->bodyScreenCentre.x + relative.x * g->bodyScreenSize.x * 0.5f,
            g->bodyScreenCentre.y + relative.y * g->bodyScreenSize.y * 0.5f};
  }
  /// The screen pixel at the centre of a node.
  eng::Vec2 screenPointOf(const std::string& path) {
    eng::Node* n = node(path);
    EXPECT_NE(n, nullptr) << path;
    if (!n) return {};
    auto& r = engine.renderer();
    eng::ScreenMapping m = eng::currentMapping(rt().scenes, r.width(), r.height());
    eng::Vec2 centre = n->rectMin() + n->rectSize() * 0.5f;
    eng::Vec3 p = (m.worldToRenderer() * n->worldMatrix()).transformPoint({centre.x, centre.y, 0});
    return m.rendererToScreen(p.xy());
  }

  void down(eng::Vec2 p, int finger = 0) {
    rt().input.queueDown(finger, p);
    frames(1);
  }
  void move(eng::Vec2 p, int finger = 0) {
    rt().input.queueMove(finger, p);
    frames(1);
  }
  void up(eng::Vec2 p, int finger = 0) {
    rt().input.queueUp(finger, p);
    frames(1);
  }
  void tap(const std::string& path) {
    eng::Vec2 p = screenPointOf(path);
    down(p);
    up(p);
  }

  eng::test::ScratchFolder data;
  eng::Engine engine;
  std::optional<GameContent> content;
};

}  // namespace game::test
