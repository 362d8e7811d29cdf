// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A space scene for the spawner's tests: an object layer on a canvas, the spawner, and a
// stand-in rocket, over the fixture assets whose templates "objects/000" (a lone rock),
// "objects/001" (a drifter that keeps moving and ends on request) and "objects/002" (gems in
// groups of four) are the only ones known.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/screen_info.h"
#include "engine/physics/colliders.h"
#include "engine/physics/trigger_listener.h"
#include "engine/runtime/runtime.h"
#include "objects/space_object.h"
#include "objects/object_reach.h"
#include "objects/spawner.h"
#include "tests/engine/core/core_engine.h"

namespace objects_test {

/// What the drifters heard, in order ("touch:Tip", "passed:Drifter", "hit:Drifter@10,0/250",
/// "destroy:1").
inline std::vector<std::string>& drifterLog() {
  static std::vector<std::string> log;
  return log;
}

/// A family that moves by `speed` every second while running and ends when told to.
class testDrifter : public SpaceObject {
 public:
  eng::Vec2 speed;
  bool endNow = false;

  static void describe(eng::Schema<testDrifter>& s) {
    describeBase(s);
    s.field("speed", &testDrifter::speed);
  }
  void touch(eng::Collider* c) override { drifterLog().push_back("touch:" + c->node()->name()); }
  void touchPassedThrough(eng::Collider* c) override {
    drifterLog().push_back("passed:" + c->node()->name());
  }
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override {
    drifterLog().push_back("hit:" + c->node()->name() + "@" + std::to_string(int(rocketPos.x)) +
                           "," + std::to_string(int(rocketPos.y)) + "/" +
                           std::to_string(int(speed)));
  }
  bool hasEnded() override { return endNow; }
  void frameStep() override {
    if (!running) return;
    node()->setAnchoredPosition(node()->anchoredPosition() + speed * eng::gameTime().deltaTime);
  }
  void beforeRemoval() override { drifterLog().push_back("destroy:" + std::to_string(catalogNo)); }
};

/// The rocket's side of a contact, as the flight controller will wire it.
class standInRocket : public eng::Component, public eng::TriggerListener {
 public:
  float speed = 0;
  std::vector<std::string> ownerless;
  static void describe(eng::Schema<standInRocket>& s) { s.field("speed", &standInRocket::speed); }
  void onTriggerEnter(eng::Collider& other) override {
    if (!ObjectReach::hitBy(other, node()->anchoredPosition(), speed)) {
      ownerless.push_back(other.node()->name());
    }
  }
};

inline const char* kScene = R"({"nodes": [
  {"name": "Canvas", "size": [4000, 4000], "children": [
     {"name": "Objects", "size": [4000, 4000], "children": [{"name": "LeftOver"}]},
     {"name": "Rocket", "size": [40, 40], "pos": [-1500, 0], "components": [
        {"type": "TriggerBody"},
        {"type": "CircleCollider", "radius": 20},
        {"type": "standInRocket", "speed": 250}]},
     {"name": "Meteor", "size": [40, 40], "pos": [-1500, 300], "components": [
        {"type": "CircleCollider", "radius": 20, "isTrigger": true}]}]},
  {"name": "Spawner", "components": [{"type": "Spawner", "objectLayer": "Canvas/Objects"}]}
]})";

/// canvas height 1000: groups appear 750 away, objects go beyond 1200 (both ÷ debObjSize).
class ObjectsScene {
 public:
  explicit ObjectsScene(float debObjSize = 1) {
    drifterLog().clear();
    core.scenes["space"] = kScene;
    opened = core.open("space");
    if (!opened) return;
    spawner = core.find("Spawner")->getComponent<Spawner>();
    info.cnvH = 1000;
    info.debObjSize = debObjSize;
    spawner->setUp(info);
  }

  eng::Node* find(const std::string& path) { return core.rt().scenes.active()->findPath(path); }
  /// One frame, then the spawner's pass with this scroll (the rocket at the origin, nose up).
  void step(eng::Vec2 v = {}) {
    core.frames(1);
    spawner->moveObjects(v, 0, {});
  }

  eng::test::CoreEngine core;
  ScreenInfo info;
  Spawner* spawner = nullptr;
  bool opened = false;
};

}  // namespace objects_test
