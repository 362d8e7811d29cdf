// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ugui_elastic.h"

#include <algorithm>

#include "app/android_info.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace {
// Progress through a stretch of `duration` seconds; one without length is already over.
float progress(float elapsed, float duration) { return duration > 0 ? elapsed / duration : 1; }
}  // namespace

void uguiElastic::describe(eng::Schema<uguiElastic>& s) {
  s.field("img", &uguiElastic::img)
      .field("sizeFrom", &uguiElastic::sizeFrom)
      .field("sizeTo", &uguiElastic::sizeTo)
      .field("timeNext", &uguiElastic::timeNext)
      .field("timeBack", &uguiElastic::timeBack)
      .message("Init", &uguiElastic::Init)
      .message("Move", &uguiElastic::Move)
      .message("stop", &uguiElastic::stop)
      .message("restart", &uguiElastic::restart)
      .message("Active", &uguiElastic::Active)
      .message("unActive", &uguiElastic::unActive)
      .message("setMin", &uguiElastic::setMin)
      .message("setMax", &uguiElastic::setMax)
      .message("downStartY", &uguiElastic::downStartY);
}
PLOMET_COMPONENT(uguiElastic);

// Changes to size reach the bar only through here.
void uguiElastic::apply() {
  if (img) img->setSizeDelta(size);
}

void uguiElastic::Init() {
  if (img) img->setActive(false);
}

void uguiElastic::Move() {
  Active();
  size = sizeFrom;
  apply();
  tm = 0;
  isMove = true;
}

// Freezes the bar at its current size. restart does not resume from there: it sets the timer to 0,
// and the next update computes the size anew.
void uguiElastic::stop() { isMove = false; }

void uguiElastic::restart() {
  tm = 0;
  isMove = true;
}

void uguiElastic::Active() {
  if (img) img->setActive(true);
}

void uguiElastic::unActive() {
  if (img) img->setActive(false);
}

void uguiElastic::setMin() {
  size = sizeFrom;
  apply();
}

void uguiElastic::setMax() {
  size = sizeTo;
  apply();
}

// Expects sizeTo to be the larger size on both axes.
bool uguiElastic::isMax() const { return size.x >= sizeTo.x && size.y >= sizeTo.y; }

void uguiElastic::AddPer(eng::Vec2 v) {
  size += v;
  // std::clamp needs its lower bound first, so the ends are sorted; this allows an axis on which
  // sizeTo is the smaller. While isMove is set, the next update overwrites the result.
  size.x = std::clamp(size.x, std::min(sizeFrom.x, sizeTo.x), std::max(sizeFrom.x, sizeTo.x));
  size.y = std::clamp(size.y, std::min(sizeFrom.y, sizeTo.y), std::max(sizeFrom.y, sizeTo.y));
  apply();
}

// Finds the time at which the spring-back passes the current height. With heights 0 to 100,
// timeNext 1 and timeBack 2, a height of 25 gives filled 0.25 and tm = 3 - 0.5 = 2.5, which update
// reads as 1.5 / 2 = 0.75 of the way back. Equal heights count as full, which avoids a division by
// zero.
void uguiElastic::downStartY() {
  float span = sizeTo.y - sizeFrom.y;
  float filled = span != 0 ? (size.y - sizeFrom.y) / span : 1;
  tm = timeNext + timeBack - timeBack * filled;
  isMove = true;
}

void uguiElastic::update() {
  if (!isMove) return;
  tm += eng::gameTime().deltaTime;
  if (tm < timeNext) {
    size = AndroidInfo::myLerp3(sizeFrom, sizeTo, progress(tm, timeNext));
  } else {
    size = AndroidInfo::myLerp3(sizeTo, sizeFrom, progress(tm - timeNext, timeBack));
    // The size is already computed, so the end of the spring-back is still applied before the next
    // cycle begins.
    if (tm - timeNext >= timeBack) tm = 0;
  }
  apply();
}
