#include "app/android_info.h"

#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

bool AndroidInfo::isJapanLang() {
  eng::Runtime* rt = eng::Runtime::current();
  return rt && rt->platform && rt->platform->language == "ja";
}
