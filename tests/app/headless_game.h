// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine for tests of game code: no window, no sound device (sounds are simulated
// and recorded), fixed frames, a throw-away data folder, scenes built from JSON held by the
// test, and clips from the game's recipes or, for names starting "test_", short made-up tones.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "sound/clip_provider.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime/engine.h"
#include "tests/engine/headless_config.h"
#include "engine/runtime/resources.h"
#include "engine/scene/scene_loader.h"
#include "sound/synth/synth_cache.h"
#include "tests/engine/scratch_folder.h"

namespace game::test {

class HeadlessGame {
 public:
  HeadlessGame() {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, folder.path());
    started = engine.start(config);
    if (!started) return;
    eng::AudioSystem& audio = *engine.runtime().audio;
    auto recipes = makeClipProvider(PLOMET_SOURCE_ASSETS, cache, audio);
    engine.resources().setClipProvider([&audio, recipes](const std::string& name) {
      return name.rfind("test_", 0) == 0 ? audio.makeClip(name, tone(1.0)) : recipes(name);
    });
    engine.runtime().scenes.setBuilder([this](const std::string& name) -> std::unique_ptr<eng::Scene> {
      eng::SceneLoader loader(engine.resources());
      std::string error;
      auto it = scenes.find(name);
      auto scene = loader.buildSceneFromJson(name, it != scenes.end() ? it->second : emptyScene(),
                                             name, error);
      EXPECT_TRUE(scene) << error;
      return scene;
    });
  }

  /// Starts with the named scene (an empty one unless `scenes` holds it).
  bool open(const std::string& scene = "empty") {
    return started && engine.loadFirstScene(scene);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(0);
  }
  /// Loads another scene the way a scene switch does: at the end of a frame.
  void switchTo(const std::string& scene) {
    engine.runtime().scenes.load(scene);
    frames(1);
  }
  eng::Runtime& rt() { return engine.runtime(); }

  /// Clip names of the sounds started since the last call.
  std::vector<std::string> startedClips() {
    std::vector<std::string> names;
    for (const auto& s : rt().audio->takeStarts()) names.push_back(s.clipName);
    return names;
  }

  static eng::PcmBuffer tone(double seconds) {
    eng::PcmBuffer pcm;
    pcm.samples.resize(static_cast<size_t>(seconds * pcm.sampleRate));
    for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = 0.2f * std::sin(i * 0.06f);
    return pcm;
  }
  static nlohmann::json emptyScene() { return {{"nodes", nlohmann::json::array()}}; }

  eng::test::ScratchFolder folder;
  synth::SynthCache cache{PLOMET_TEST_SYNTH_CACHE};
  eng::Engine engine;
  std::map<std::string, nlohmann::json> scenes;
  bool started = false;
};

}  // namespace game::test
