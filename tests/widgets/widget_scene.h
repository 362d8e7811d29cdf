// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine running one UI scene built from JSON, with a receiver that records every
// named message the widgets send, and touches placed on nodes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/engine.h"
#include "tests/engine/headless_config.h"
#include "engine/runtime/resources.h"
#include "engine/platform/platform.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/graphic_walk.h"
#include "tests/engine/scratch_folder.h"

namespace ui_test {

using json = nlohmann::json;

struct Call {
  std::string handler;
  std::string text;
  eng::Vec2 position;
};

/// Answers the handler names the tests wire buttons and inputters to.
class UiTestReceiver : public eng::Component {
 public:
  std::vector<Call> calls;

  static void describe(eng::Schema<UiTestReceiver>& s) {
    s.message("Push", &UiTestReceiver::Push)
        .message("End", &UiTestReceiver::End)
        .message("On", &UiTestReceiver::On)
        .message("Off", &UiTestReceiver::Off)
        .message("MDown", &UiTestReceiver::MDown)
        .message("MDrag", &UiTestReceiver::MDrag)
        .message("MOver", &UiTestReceiver::MOver)
        .message("Down", &UiTestReceiver::Down)
        .message("Drag", &UiTestReceiver::Drag)
        .message("Over", &UiTestReceiver::Over);
  }
  void Push(std::string_view s) { calls.push_back({"Push", std::string(s), {}}); }
  void End(std::string_view s) { calls.push_back({"End", std::string(s), {}}); }
  void On(std::string_view s) { calls.push_back({"On", std::string(s), {}}); }
  void Off(std::string_view s) { calls.push_back({"Off", std::string(s), {}}); }
  void MDown(eng::Vec2 p) { calls.push_back({"MDown", {}, p}); }
  void MDrag(eng::Vec2 p) { calls.push_back({"MDrag", {}, p}); }
  void MOver(eng::Vec2 p) { calls.push_back({"MOver", {}, p}); }
  void Down(eng::Vec2 p) { calls.push_back({"Down", {}, p}); }
  void Drag(eng::Vec2 p) { calls.push_back({"Drag", {}, p}); }
  void Over(eng::Vec2 p) { calls.push_back({"Over", {}, p}); }

  int count(const std::string& handler) const {
    int n = 0;
    for (const Call& c : calls) n += c.handler == handler;
    return n;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.handler);
    return out;
  }
};
// One registration shared by every test file that includes this header.
inline const eng::detail::Registrar<UiTestReceiver> kReceiverRegistration{"UiTestReceiver"};

/// Path of the receiver in every test scene.
inline constexpr const char* kReceiver = "Canvas/Receiver";

/// A 200 × 200 touchable element at a canvas position with the given components.
inline json element(const std::string& name, eng::Vec2 pos, json components) {
  components.insert(components.begin(), json{{"type", "Image"}});
  return {{"name", name}, {"pos", {pos.x, pos.y}}, {"size", {200, 200}}, {"components", components}};
}

class UiScene {
  eng::test::ScratchFolder folder_;  // first, so it outlives the engine

 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  UiScene() {
    eng::EngineConfig config = eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, folder_.path());
    started_ = engine.start(config);
    engine.runtime().scenes.setBuilder([this](const std::string& name) {
      eng::SceneLoader loader(engine.resources());
      std::string error;
      auto scene = loader.buildSceneFromJson(name, scene_, name + ".json", error);
      EXPECT_TRUE(scene) << error;
      return scene;
    });
  }

  /// Starts a scene of a camera and a canvas holding the receiver and these children.
  bool open(json canvasChildren, const std::string& language = "en", json extraRoots = json::array()) {
    if (!started_) return false;
    engine.runtime().platform->language = language;
    canvasChildren.insert(canvasChildren.begin(),
                          json{{"name", "Receiver"}, {"components", {{{"type", "UiTestReceiver"}}}}});
    json nodes = json::array();
    nodes.push_back({{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 5}}}}});
    nodes.push_back({{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", canvasChildren}});
    for (auto& r : extraRoots) nodes.push_back(r);
    scene_ = {{"nodes", nodes}};
    return engine.loadFirstScene("ui_test");
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(0);
  }
  /// Runs the frames that make up about that much game time.
  void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }

  eng::Node* node(const std::string& path) {
    return engine.runtime().scenes.active()->findPath(path);
  }
  template <typename T>
  T* component(const std::string& path) {
    eng::Node* n = node(path);
    return n ? n->getComponent<T>() : nullptr;
  }
  UiTestReceiver& receiver() { return *component<UiTestReceiver>(kReceiver); }

  /// Screen pixels of a point given in a node's local units (its pivot at the origin).
  eng::Vec2 screenPoint(const std::string& path, eng::Vec2 local = {}) {
    eng::Renderer& r = engine.renderer();
    eng::ScreenMapping m = eng::currentMapping(engine.runtime().scenes, r.width(), r.height());
    eng::Vec3 p = (m.worldToRenderer() * node(path)->worldMatrix()).transformPoint({local.x, local.y, 0});
    return m.rendererToScreen(p.xy());
  }
  /// Canvas units per screen pixel.
  float canvasUnitsPerPixel() { return 1334.0f / static_cast<float>(engine.renderer().height()); }

  void down(eng::Vec2 screen, int finger = 0) { engine.runtime().input.queueDown(finger, screen); frames(1); }
  void move(eng::Vec2 screen, int finger = 0) { engine.runtime().input.queueMove(finger, screen); frames(1); }
  void up(eng::Vec2 screen, int finger = 0) { engine.runtime().input.queueUp(finger, screen); frames(1); }
  void press(const std::string& path) { down(screenPoint(path)); }
  void release(const std::string& path) { up(screenPoint(path)); }
  void tap(const std::string& path) { press(path); release(path); }

  eng::Engine engine;

 private:
  json scene_;
  bool started_ = false;
};

}  // namespace ui_test
