// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/choice_scene.h"

#include <vector>

#include "base/scene_names.h"
#include "catalog/rocket_store.h"
#include "engine/runtime/runtime.h"
#include "frame/scene_flow.h"
#include "rocket/rocket_flames.h"
#include "workshop/rocket_carousel.h"
#include "workshop/rocket_model.h"

// Runs the rocket choice: start prepares the rockets and the carousel, update turns key presses
// into the same calls the scene's messages make, and those either roll the carousel or leave the
// scene. PushStart and PushBack share isUpdateDisable: both refuse while it is set and keep the
// fade's answer in it, so a refused fade can be tried again.
void ChoiceScene::describe(eng::Schema<ChoiceScene>& s) {
  describeCommon(s);
  s.field("carousel", &ChoiceScene::carousel)
      .field("customRocketPlace", &ChoiceScene::customRocketPlace)
      .field("customRocketTemplates", &ChoiceScene::customRocketTemplates)
      .message("PushStart", &ChoiceScene::PushStart)
      .message("PushBack", &ChoiceScene::PushBack)
      .message("PushRocketL", &ChoiceScene::PushRocketL)
      .message("PushRocketR", &ChoiceScene::PushRocketR);
}
PLOMET_COMPONENT(ChoiceScene);

void ChoiceScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kChoice});
  // The ready-made rockets stand still on the stage; the child's own is built as stored.
  if (carousel) {
    for (eng::Node* place : carousel->rockets) {
      if (!place) continue;
      std::vector<RocketFlames*> fires;
      place->getComponentsInChildren(fires, true);
      for (RocketFlames* f : fires) rocket_model::quiet(f->node());
    }
  }
  // Built before the carousel's Init, which then finds the custom place already prepared.
  rocket_model::buildStoredCustom(customRocketTemplates, customRocketPlace);
  if (carousel) carousel->Init(this);
}

void ChoiceScene::update() {
  // When controllerUpdate returns false, the frame's key presses are passed over.
  if (!controllerUpdate()) return;
  for (eng::InputKey key : eng::runtime().input.keysPressed()) {
    if (key == eng::InputKey::left) PushRocketL();
    else if (key == eng::InputKey::right) PushRocketR();
    else if (key == eng::InputKey::enter) PushStart();
  }
}

void ChoiceScene::PushStart() {
  if (!carousel || isUpdateDisable) return;
  // Stored before the fade is asked for, so the next scene can read it; if the fade is refused,
  // the next start overwrites it.
  RocketStore::setType(carousel->chosenType());
  isUpdateDisable = SceneFlow::fadeTo(carousel->isCustomChosen() ? SceneNames::kFactory
                                                                    : SceneNames::kLaunch);
}

void ChoiceScene::PushBack() {
  // Once start is taken, back would overwrite where the launch's back leads.
  if (isUpdateDisable) return;
  isUpdateDisable = SceneFlow::fadeThroughLoading(SceneNames::kTitle, SceneNames::kLoading);
}

void ChoiceScene::PushRocketL() {
  if (carousel) carousel->roll(false);
}

void ChoiceScene::PushRocketR() {
  if (carousel) carousel->roll(true);
}
