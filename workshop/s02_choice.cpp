// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/s02_choice.h"

#include <vector>

#include "app/android_info.h"
#include "catalog/app_define.h"
#include "catalog/app_file_rocket.h"
#include "engine/runtime/runtime.h"
#include "game/rocket_fires.h"
#include "workshop/rocket_model.h"
#include "workshop/rocket_roll_ctrl.h"

// Prepares the choice scene and turns its buttons into carousel steps or scene changes. start
// quiets the ready-made rockets, builds the stored custom one and then passes itself to the
// carousel, whose taps come back through PushStart. PushStart stores the rocket type before it
// leaves, for the factory with the custom rocket and for the launch with the others.
// isUpdateDisable takes the result of a scene change and, once true, blocks PushStart.
void s02Choice::describe(eng::Schema<s02Choice>& s) {
  describeCommon(s);
  s.field("rrCtrl", &s02Choice::rrCtrl)
      .field("customRocketPlace", &s02Choice::customRocketPlace)
      .field("prehabCustomRockets", &s02Choice::prehabCustomRockets)
      .message("PushStart", &s02Choice::PushStart)
      .message("PushBack", &s02Choice::PushBack)
      .message("PushRocketL", &s02Choice::PushRocketL)
      .message("PushRocketR", &s02Choice::PushRocketR);
}
PLOMET_COMPONENT(s02Choice);

void s02Choice::start() {
  controllerStart({.bgmNo = AppDefine::Bgm_Choice});
  // The ready-made rockets stand still on the stage; the child's own is built as stored.
  if (rrCtrl) {
    for (eng::Node* place : rrCtrl->rocketsFLR) {
      if (!place) continue;
      std::vector<rocketFires*> fires;
      place->getComponentsInChildren(fires, true);
      // quiet() looks for components only on the node it is given, so it gets the node that holds
      // the rocketFires, not the place above it.
      for (rocketFires* f : fires) rocket_model::quiet(f->node());
    }
  }
  rocket_model::buildStoredCustom(prehabCustomRockets, customRocketPlace);
  if (rrCtrl) rrCtrl->Init(this);
}

void s02Choice::PushStart() {
  // A tap after a scene change has been accepted ends here, so it cannot store another rocket type
  // on the way out.
  if (!rrCtrl || isUpdateDisable) return;
  AppFileRocket::setRocketType(rrCtrl->getSelect());
  isUpdateDisable = AndroidInfo::goScene(rrCtrl->isSelectCustom() ? AppDefine::Scene_Factory
                                                                  : AppDefine::Scene_Launch);
}

void s02Choice::PushBack() {
  isUpdateDisable = AndroidInfo::goSceneForceArgSave(AppDefine::Scene_Title, AppDefine::Scene_Loading);
}

// The left arrow asks for a right step: roll(false) brings the rocket from the left place to the
// front. PushRocketR is the mirror image.
void s02Choice::PushRocketL() {
  if (rrCtrl) rrCtrl->roll(false);
}

void s02Choice::PushRocketR() {
  if (rrCtrl) rrCtrl->roll(true);
}
