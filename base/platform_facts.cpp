// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/platform_facts.h"

#include <algorithm>

#include "base/language.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"

namespace {
// Answers questions about the screen from the current runtime, asked anew at each call. Without a
// renderer the size is 0 by 0, and without a platform the density is 0; both shape questions then
// answer false. isTablet only gathers these values, and isTabletScreen applies the rule to its
// arguments alone.
constexpr float kTabletShortSideDp = 480;
constexpr float kTabletLongSideDp = 640;
// Slightly above 16:9, which is about 1.78: 1920 by 1080 is not long, while 2340 by 1080, about
// 2.17, is.
constexpr float kLongScreenRatio = 1.8f;

void screenSize(int& w, int& h) {
  eng::Runtime* rt = eng::Runtime::current();
  w = rt && rt->renderer ? rt->renderer->width() : 0;
  h = rt && rt->renderer ? rt->renderer->height() : 0;
}
}  // namespace

float PlatformFacts::screenScale() {
  eng::Runtime* rt = eng::Runtime::current();
  return rt && rt->platform ? rt->platform->density : 0;
}

bool PlatformFacts::isTabletScreen(bool phonePlatform, int w, int h, float scale) {
  if (!phonePlatform || scale <= 0) return false;
  // Comparing shorter and longer sides makes the orientation irrelevant. 1600 by 2560 at scale 2
  // is 800 by 1280, a tablet; 1080 by 2340 at scale 3 is 360 by 780, not one.
  float shortSide = std::min(w, h) / scale, longSide = std::max(w, h) / scale;
  return shortSide >= kTabletShortSideDp && longSide >= kTabletLongSideDp;
}

bool PlatformFacts::isTablet() {
  int w, h;
  screenSize(w, h);
  eng::Runtime* rt = eng::Runtime::current();
  bool phone = rt && rt->platform && (rt->platform->name == "android" || rt->platform->name == "ios");
  return isTabletScreen(phone, w, h, screenScale());
}

bool PlatformFacts::isLongerThan16to9() {
  int w, h;
  screenSize(w, h);
  int shortSide = std::min(w, h);
  // The first test keeps a missing screen size from dividing by zero.
  return shortSide > 0 && static_cast<float>(std::max(w, h)) / shortSide >= kLongScreenRatio;
}
