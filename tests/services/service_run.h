// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the game's services over a data folder the test keeps, so a second run can show
// what the first one left behind. The web client is live (tests point it at a loopback server)
// unless the settings say offline; frames advance a fixed 1/60 s with a short real pause so the
// worker thread's transfers can finish.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/runtime/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "services/service_settings.h"
#include "services/services_start_up.h"
#include "tests/engine/headless_config.h"

namespace services::test {

class ServiceRun {
 public:
  ServiceRun(const std::filesystem::path& dataDir, const ServiceSettings& settings) {
    ServiceSettings::current() = settings;
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, dataDir);
    config.offline = settings.offline;
    started = engine.start(config);
    engine.runtime().scenes.setBuilder([this](const std::string& name) {
      eng::SceneLoader loader(engine.resources());
      std::string error;
      auto scene = loader.buildSceneFromJson(name, {{"nodes", nlohmann::json::array()}}, name, error);
      EXPECT_TRUE(scene) << error;
      return scene;
    });
  }
  ~ServiceRun() { ServiceSettings::current() = {}; }

  /// Makes the persistent component of that template and starts the first scene.
  template <typename T>
  T* make(const std::string& templateName) {
    eng::Node* node = eng::instantiatePersistentTemplate({templateName});
    if (!node || !engine.loadFirstScene("empty")) return nullptr;
    return node->getComponent<T>();
  }

  /// Makes every persistent service component as the game's start does and starts the first scene.
  bool startServices() {
    services::startUp(engine);
    return engine.loadFirstScene("empty");
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  /// Runs frames until `done` holds, at most `maxFrames` of them; whether it came to hold.
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  eng::Runtime& rt() { return engine.runtime(); }

  eng::Engine engine;
  bool started = false;
  /// Each frame waits a little real time, for transfers on the worker thread.
  bool pauseBetweenFrames = true;

 private:
  void frame() {
    engine.runFrame(0);
    if (pauseBetweenFrames) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
};

}  // namespace services::test
