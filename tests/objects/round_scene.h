// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine over the game's own assets and clips with an empty object layer, for making
// space objects from their real templates (which name their clips) and stepping them with fixed
// 1/60 s frames.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "frame/screen_info.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_loader.h"
#include "objects/space_object.h"
#include "objects/spawner.h"
#include "sound/clip_provider.h"
#include "sound/synth/synth_cache.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace round_test {

constexpr float kFrame = 1.0f / 60.0f;

class RoundScene {
 public:
  RoundScene() {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, folder_.path());
    started_ = engine_.start(config);
    if (started_) {
      engine_.resources().setClipProvider(
          makeClipProvider(PLOMET_SOURCE_ASSETS, cache_, *engine_.runtime().audio));
    }
    engine_.runtime().scenes.setBuilder([this](const std::string& name) {
      eng::SceneLoader loader(engine_.resources());
      std::string error;
      auto scene = loader.buildSceneFromJson(
          name, nlohmann::json::parse(R"({"nodes": [{"name": "Canvas", "size": [750, 1334],
              "children": [{"name": "Objects", "size": [750, 1334]}]}]})"), name, error);
      EXPECT_TRUE(scene) << error;
      return scene;
    });
    opened = started_ && engine_.loadFirstScene("round");
    info.panelSizeW = 750;
    info.panelSizeH = 1334;
  }

  /// The object of catalog number `no`, variant `no2`, placed at pos and running.
  template <typename T>
  T* make(int no, int no2 = -1, eng::Vec2 pos = {}) {
    eng::Node* layer = engine_.runtime().scenes.active()->findPath("Canvas/Objects");
    eng::Node* made = eng::instantiateTemplate({Spawner::templateName(no)}, layer);
    if (!made) return nullptr;
    T* obj = made->getComponent<T>();
    if (!obj) return nullptr;
    obj->setNumbers(no, no2);
    obj->setUp(&info, layer, pos);
    return obj;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_.runFrame(0);
  }

  /// The scenes, for walking what is drawn.
  const eng::SceneManager& scenes() { return engine_.runtime().scenes; }

  ScreenInfo info;
  bool opened = false;

 private:
  eng::test::ScratchFolder folder_;
  synth::SynthCache cache_{PLOMET_TEST_SYNTH_CACHE};
  eng::Engine engine_;
  bool started_ = false;
};

}  // namespace round_test
