// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round-planet scene with the game's clips, which templates with speakers of their own need,
// and a spawner, which the cars and trains make their destinations through.

#include <filesystem>

#include "sound/clip_provider.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "objects/spawner.h"
#include "sound/synth/synth_cache.h"
#include "tests/objects/round_scene.h"

namespace round_test {

class ClipScene : public RoundScene {
 public:
  static constexpr float kTopSpeed = 700;

  ClipScene() {
    eng::runtime().resources->setClipProvider(makeClipProvider(PLOMET_SOURCE_ASSETS, cache_, *eng::runtime().audio));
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

 private:
  synth::SynthCache cache_{PLOMET_TEST_SYNTH_CACHE};
};

}  // namespace round_test
