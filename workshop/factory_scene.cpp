// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/factory_scene.h"

#include "base/scene_names.h"
#include "frame/scene_flow.h"
#include "workshop/assembly_view.h"

// Controls the factory scene: start hands the assembly view this controller and the screen info,
// while OK and back each ask for a scene change. isUpdateDisable keeps the fade's answer, so one
// accepted press blocks both and a refused one can be repeated.
void FactoryScene::describe(eng::Schema<FactoryScene>& s) {
  describeCommon(s);
  s.field("assembly", &FactoryScene::assembly)
      .message("PushOk", &FactoryScene::PushOk)
      .message("PushBack", &FactoryScene::PushBack);
}
PLOMET_COMPONENT(FactoryScene);

void FactoryScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kFactory});
  if (assembly) assembly->Init(this, scrInfo);
}

void FactoryScene::PushOk() {
  if (isUpdateDisable) return;
  isUpdateDisable = SceneFlow::fadeTo(SceneNames::kLaunch);
  // Stored only once the switch is taken: storing also stops the parts from changing.
  if (isUpdateDisable && assembly) assembly->save();
}

void FactoryScene::PushBack() {
  if (isUpdateDisable) return;
  isUpdateDisable = SceneFlow::fadeTo(SceneNames::kChoice);
}
