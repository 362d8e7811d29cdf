// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/s03_factory.h"

#include "app/android_info.h"
#include "catalog/app_define.h"
#include "workshop/rocket_select_ctrl.h"

// Runs the factory screen: start hands the scene to the rocket selector, and both buttons leave
// through isUpdateDisable, which ignores further presses once goScene has returned true.
void s03Factory::describe(eng::Schema<s03Factory>& s) {
  describeCommon(s);
  s.field("rsCtrl", &s03Factory::rsCtrl).message("PushOk", &s03Factory::PushOk).message("PushBack", &s03Factory::PushBack);
}
PLOMET_COMPONENT(s03Factory);

void s03Factory::start() {
  controllerStart({.bgmNo = AppDefine::Bgm_Factory});
  if (rsCtrl) rsCtrl->Init(this, scrInfo);
}

void s03Factory::PushOk() {
  if (isUpdateDisable) return;
  // The rocket is stored before the switch to the launch is requested.
  if (rsCtrl) rsCtrl->save();
  isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Launch);
}

void s03Factory::PushBack() {
  if (isUpdateDisable) return;
  isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Choice);
}
