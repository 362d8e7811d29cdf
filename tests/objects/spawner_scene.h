// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round-planet scene with a spawner, which the cars and trains make their destinations
// through.

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "objects/spawner.h"
#include "tests/objects/round_scene.h"

namespace round_test {

class SpawnerScene : public RoundScene {
 public:
  static constexpr float kTopSpeed = 700;

  SpawnerScene() {
    eng::Node* canvas = eng::runtime().scenes.find("Canvas");
    if (!canvas) return;
    spawner = canvas->createChild("Spawner")->addComponent<Spawner>();
    spawner->objectLayer = eng::runtime().scenes.active()->findPath("Canvas/Objects");
    info.cnvH = 1334;
    info.moveSpeedDeb = kTopSpeed;
    info.rocketVecV2 = {0, 1};
    spawner->setUp(info);
    info.csObjCtrl = spawner;
  }

  Spawner* spawner = nullptr;
};

}  // namespace round_test
