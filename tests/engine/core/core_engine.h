// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine over the small fixture assets (tests/fixtures/assets), with scenes given as
// JSON by the test, fixed 1/60 s frames and a journal that test components write into.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/engine.h"
#include "tests/engine/headless_config.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "tests/engine/scratch_folder.h"

namespace eng::test {

inline const char* kFixtureAssets = PLOMET_TEST_FIXTURES "/assets";

/// What test components saw, in order ("Tag:awake", "Tag:update@3", ...).
inline std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}

class CoreEngine {
 public:
  CoreEngine() {
    journal().clear();
    EngineConfig config = test::headlessConfig(kFixtureAssets, folder_.path());
    started_ = engine_.start(config);
    engine_.runtime().scenes.setBuilder([this](const std::string& name) -> std::unique_ptr<Scene> {
      auto it = scenes.find(name);
      if (it == scenes.end()) return nullptr;
      SceneLoader loader(engine_.resources());
      std::string error;
      auto scene = loader.buildSceneFromJson(name, nlohmann::json::parse(it->second), name, error);
      EXPECT_TRUE(scene) << error;
      return scene;
    });
  }

  bool open(const std::string& scene) { return started_ && engine_.loadFirstScene(scene); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_.runFrame(0);
  }
  Runtime& rt() { return engine_.runtime(); }
  Node* find(const std::string& name) { return rt().scenes.find(name); }
  int frame() { return rt().time.frameCount; }

  /// Scene JSON by name, read when the scene loads.
  std::map<std::string, std::string> scenes;

 private:
  ScratchFolder folder_;
  Engine engine_;
  bool started_ = false;
};

}  // namespace eng::test
