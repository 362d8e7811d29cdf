// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/language.h"

#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

bool Language::isJapanese() {
  eng::Runtime* rt = eng::Runtime::current();
  return rt && rt->platform && rt->platform->language == "ja";
}
