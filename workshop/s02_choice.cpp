// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/s02_choice.h"

#include "app/android_info.h"
#include "catalog/app_define.h"

namespace {
constexpr const char* kRocketTypeKey = "ROCKETTYPE";
}  // namespace

void s02Choice::describe(eng::Schema<s02Choice>& s) {
  describeCommon(s);
  s.message("PushStart", &s02Choice::PushStart)
      .message("PushCustomRocket", &s02Choice::PushCustomRocket)
      .message("PushBack", &s02Choice::PushBack);
}
PLOMET_COMPONENT(s02Choice);

void s02Choice::start() { controllerStart({.bgmNo = AppDefine::Bgm_Choice}); }

void s02Choice::PushStart() {
  int type = AndroidInfo::getPPint(kRocketTypeKey, 0);
  bool custom = type == kRocketCustom || type == 2;  // 2 is read as custom too
  isUpdateDisable = AndroidInfo::goScene(custom ? AppDefine::Scene_Factory : AppDefine::Scene_Launch);
}

void s02Choice::PushCustomRocket() {
  AndroidInfo::setPPint(kRocketTypeKey, kRocketCustom);
  PushStart();
}

void s02Choice::PushBack() {
  isUpdateDisable = AndroidInfo::goSceneForceArgSave(AppDefine::Scene_Title, AppDefine::Scene_Loading);
}
