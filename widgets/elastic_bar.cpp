// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/elastic_bar.h"

#include <algorithm>

#include "base/easing.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace {
// Progress through a stretch of `duration` seconds; one without length is already over.
float progress(float elapsed, float duration) { return duration > 0 ? elapsed / duration : 1; }
}  // namespace

// Animates the bar's size with one clock, elapsed, which runs through the stretch and the
// spring-back and then returns to zero. Move activates the bar and starts from sizeFrom, restart
// only rewinds the clock, stop freezes the size, and downStartY enters the clock in the
// spring-back. setMin, setMax and grow set the size directly, so while moving is true the next
// update overwrites it.
void ElasticBar::describe(eng::Schema<ElasticBar>& s) {
  s.field("bar", &ElasticBar::bar)
      .field("sizeFrom", &ElasticBar::sizeFrom)
      .field("sizeTo", &ElasticBar::sizeTo)
      .field("stretchSeconds", &ElasticBar::stretchSeconds)
      .field("backSeconds", &ElasticBar::backSeconds)
      .message("Init", &ElasticBar::Init)
      .message("Move", &ElasticBar::Move)
      .message("stop", &ElasticBar::stop)
      .message("restart", &ElasticBar::restart)
      .message("Active", &ElasticBar::Active)
      .message("unActive", &ElasticBar::unActive)
      .message("setMin", &ElasticBar::setMin)
      .message("setMax", &ElasticBar::setMax)
      .message("downStartY", &ElasticBar::downStartY);
}
PLOMET_COMPONENT(ElasticBar);

void ElasticBar::apply() {
  if (bar) bar->setSizeDelta(size);
}

void ElasticBar::Init() {
  if (bar) bar->setActive(false);
}

void ElasticBar::Move() {
  Active();
  size = sizeFrom;
  apply();
  elapsed = 0;
  moving = true;
}

void ElasticBar::stop() { moving = false; }

void ElasticBar::restart() {
  elapsed = 0;
  moving = true;
}

void ElasticBar::Active() {
  if (bar) bar->setActive(true);
}

void ElasticBar::unActive() {
  if (bar) bar->setActive(false);
}

void ElasticBar::setMin() {
  size = sizeFrom;
  apply();
}

void ElasticBar::setMax() {
  size = sizeTo;
  apply();
}

bool ElasticBar::isMax() const { return size.x >= sizeTo.x && size.y >= sizeTo.y; }

void ElasticBar::grow(eng::Vec2 v) {
  size += v;
  // std::clamp needs its low bound first, and sizeFrom may be the larger end on either axis, hence
  // the min and max.
  size.x = std::clamp(size.x, std::min(sizeFrom.x, sizeTo.x), std::max(sizeFrom.x, sizeTo.x));
  size.y = std::clamp(size.y, std::min(sizeFrom.y, sizeTo.y), std::max(sizeFrom.y, sizeTo.y));
  apply();
}

void ElasticBar::downStartY() {
  float span = sizeTo.y - sizeFrom.y;
  // The share of the way from sizeFrom to sizeTo; without any height difference the bar counts as
  // full, which also avoids dividing by zero.
  float filled = span != 0 ? (size.y - sizeFrom.y) / span : 1;
  // A full bar enters at the start of the spring-back, an empty one at its end: stretch 1, back 2
  // and half filled give 1 + 2 - 1 = 2.
  elapsed = stretchSeconds + backSeconds - backSeconds * filled;
  moving = true;
}

void ElasticBar::update() {
  if (!moving) return;
  elapsed += eng::gameTime().deltaTime;
  if (elapsed < stretchSeconds) {
    size = Easing::easeOut(sizeFrom, sizeTo, progress(elapsed, stretchSeconds));
  } else {
    size = Easing::easeOut(sizeTo, sizeFrom, progress(elapsed - stretchSeconds, backSeconds));
    // Any time past the end is dropped, and the next frame begins a new stretch.
    if (elapsed - stretchSeconds >= backSeconds) elapsed = 0;
  }
  apply();
}
