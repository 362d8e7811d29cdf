#include "book/s06_book.h"

#include "app/android_info.h"
#include "catalog/app_define.h"

void s06Book::describe(eng::Schema<s06Book>& s) {
  describeCommon(s);
  s.message("PushBack", &s06Book::PushBack);
}
PLOMET_COMPONENT(s06Book);

void s06Book::start() { controllerStart({.bgmNo = AppDefine::Bgm_Book}); }

void s06Book::PushBack() { isUpdateDisable = AndroidInfo::goSceneNoSave(AppDefine::Scene_Loading); }
