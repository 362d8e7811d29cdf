// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/s01_controller.h"

#include "app/android_info.h"
#include "catalog/app_define.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

void s01Controller::describe(eng::Schema<s01Controller>& s) {
  describeCommon(s);
  s.message("PushSpace", &s01Controller::PushSpace)
      .message("PushDic", &s01Controller::PushDic)
      .message("PushBack", &s01Controller::PushBack);
}
PLOMET_COMPONENT(s01Controller);

void s01Controller::start() { controllerStart({.bgmNo = AppDefine::Bgm_Title}); }

void s01Controller::PushSpace() { isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Choice); }

void s01Controller::PushDic() { isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Book); }

void s01Controller::PushBack() {
  eng::Runtime& rt = eng::runtime();
  if (rt.platform && rt.platform->noQuit) return;
  isUpdateDisable = true;
  rt.quitRequested = true;
}
