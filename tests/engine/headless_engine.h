// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine for tests of engine components: fixed frames, no sound, a throw-away data
// folder, and one scene built from JSON the test gives.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace eng::test {

class HeadlessEngine {
  ScratchFolder folder_;  // first, so it outlives the engine that writes into it

 public:
  /// A screen of that many pixels (0: the design size). `drawChangedFrames`: each frame whose
  /// picture changed is drawn, as in a window.
  explicit HeadlessEngine(int width = 0, int height = 0, bool drawChangedFrames = false) {
    EngineConfig config = test::headlessConfig(PLOMET_SOURCE_ASSETS, folder_.path());
    config.window.width = width;
    config.window.height = height;
    config.drawChangedFrames = drawChangedFrames;
    started_ = engine.start(config);
    engine.runtime().scenes.setBuilder([this](const std::string& name) {
      SceneLoader loader(engine.resources());
      std::string error;
      auto scene = loader.buildSceneFromJson(name, scene_, name + ".json", error);
      EXPECT_TRUE(scene) << error;
      return scene;
    });
  }

  /// Starts with a scene of these nodes (the "nodes" array of a scene file).
  bool open(const nlohmann::json& nodes) {
    scene_ = {{"nodes", nodes}};
    return started_ && engine.loadFirstScene("test");
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(0);
  }
  Node* find(const std::string& path) {
    return engine.runtime().scenes.active()->findPath(path);
  }

  Engine engine;

 private:
  nlohmann::json scene_;
  bool started_ = false;
};

}  // namespace eng::test
