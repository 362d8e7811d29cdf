// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/s04_launch_v3.h"

#include "app/android_info.h"
#include "catalog/app_define.h"

void S04LaunchV3::describe(eng::Schema<S04LaunchV3>& s) {
  describeCommon(s);
  s.message("PushSkip", &S04LaunchV3::PushSkip).message("PushBack", &S04LaunchV3::PushBack);
}
PLOMET_COMPONENT(S04LaunchV3);

void S04LaunchV3::start() { controllerStart({.bgmNo = AppDefine::Bgm_Launch, .usesTapEffect = false}); }

// The launch scene's switches do not freeze the controller.
void S04LaunchV3::PushSkip() { AndroidInfo::goScene(AppDefine::Scene_Game); }

void S04LaunchV3::PushBack() { AndroidInfo::goScene2(AppDefine::Scene_Choice); }
