// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/s03_factory.h"

#include "app/android_info.h"
#include "catalog/app_define.h"

void s03Factory::describe(eng::Schema<s03Factory>& s) {
  describeCommon(s);
  s.message("PushOk", &s03Factory::PushOk).message("PushBack", &s03Factory::PushBack);
}
PLOMET_COMPONENT(s03Factory);

void s03Factory::start() { controllerStart({.bgmNo = AppDefine::Bgm_Factory}); }

void s03Factory::PushOk() { isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Launch); }

void s03Factory::PushBack() { isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Choice); }
