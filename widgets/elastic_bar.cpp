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

void ElasticBar::describe(eng::Schema<ElasticBar>& s) {
  s.field("img", &ElasticBar::img)
      .field("sizeFrom", &ElasticBar::sizeFrom)
      .field("sizeTo", &ElasticBar::sizeTo)
      .field("timeNext", &ElasticBar::timeNext)
      .field("timeBack", &ElasticBar::timeBack)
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
  if (img) img->setSizeDelta(size);
}

void ElasticBar::Init() {
  if (img) img->setActive(false);
}

void ElasticBar::Move() {
  Active();
  size = sizeFrom;
  apply();
  tm = 0;
  isMove = true;
}

void ElasticBar::stop() { isMove = false; }

void ElasticBar::restart() {
  tm = 0;
  isMove = true;
}

void ElasticBar::Active() {
  if (img) img->setActive(true);
}

void ElasticBar::unActive() {
  if (img) img->setActive(false);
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

void ElasticBar::AddPer(eng::Vec2 v) {
  size += v;
  size.x = std::clamp(size.x, std::min(sizeFrom.x, sizeTo.x), std::max(sizeFrom.x, sizeTo.x));
  size.y = std::clamp(size.y, std::min(sizeFrom.y, sizeTo.y), std::max(sizeFrom.y, sizeTo.y));
  apply();
}

void ElasticBar::downStartY() {
  float span = sizeTo.y - sizeFrom.y;
  float filled = span != 0 ? (size.y - sizeFrom.y) / span : 1;
  tm = timeNext + timeBack - timeBack * filled;
  isMove = true;
}

void ElasticBar::update() {
  if (!isMove) return;
  tm += eng::gameTime().deltaTime;
  if (tm < timeNext) {
    size = Easing::easeOut(sizeFrom, sizeTo, progress(tm, timeNext));
  } else {
    size = Easing::easeOut(sizeTo, sizeFrom, progress(tm - timeNext, timeBack));
    if (tm - timeNext >= timeBack) tm = 0;
  }
  apply();
}
