#include "game/s05_game.h"

#include "app/android_info.h"
#include "catalog/app_define.h"
#include "engine/scene/node.h"

void s05Game::describe(eng::Schema<s05Game>& s) {
  describeCommon(s);
  s.field("PanelBackConfirm", &s05Game::PanelBackConfirm);
  s.message("PushBook", &s05Game::PushBook)
      .message("PushBack", &s05Game::PushBack)
      .message("PushBackOK", &s05Game::PushBackOK)
      .message("PushBackConfirmWinClose", &s05Game::PushBackConfirmWinClose);
}
PLOMET_COMPONENT(s05Game);

void s05Game::start() { controllerStart({.bgmNo = AppDefine::Bgm_Game, .gameLayout = true}); }

void s05Game::PushBook() { isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Book); }

void s05Game::PushBack() {
  if (PanelBackConfirm) PanelBackConfirm->setActive(!PanelBackConfirm->activeSelf());
}

void s05Game::PushBackOK() {
  isUpdateDisable = AndroidInfo::goSceneForceArgSave(AppDefine::Scene_Title, AppDefine::Scene_Loading);
}

void s05Game::PushBackConfirmWinClose() {
  if (PanelBackConfirm) PanelBackConfirm->setActive(false);
}
