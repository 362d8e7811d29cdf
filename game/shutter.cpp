// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shutter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

namespace {

// Moves `from` toward `target` by speed × dt without passing it; an infinite speed arrives at
// once (and never multiplies infinity by a zero frame time).
float stepToward(float from, float target, float speed, float dt) {
  if (std::isinf(speed)) return target;
  const float step = speed * dt;
  return from > target ? std::max(from - step, target) : std::min(from + step, target);
}

}  // namespace

void Shutter::Init(float x, float y) {
  myRec = node();
  myImg = node()->getComponent<eng::Image>();
  myMsk = node()->getComponent<eng::Mask>();
  showSquare(false);
  sizeBase = std::sqrt(x * x + y * y);
}

void Shutter::shutterStart() {
  showSquare(true);
  tm = 0;
  size = sizeBase;
  dec = speedFor(shutterTimeIn);
  add = speedFor(shutterTimeOut);
}

bool Shutter::isIn() {
  size = stepToward(size, 0, dec, eng::gameTime().deltaTime);
  applySize();
  return size > 0;
}

bool Shutter::isWait() {
  tm += eng::gameTime().deltaTime;
  return tm < shutterTimeWait;
}

bool Shutter::isOut() {
  size = stepToward(size, sizeBase, add, eng::gameTime().deltaTime);
  applySize();
  return size < sizeBase;
}

void Shutter::shutterEnd() { showSquare(false); }

float Shutter::speedFor(float seconds) const {
  return seconds > 0 ? sizeBase / seconds : std::numeric_limits<float>::infinity();
}

void Shutter::showSquare(bool shown) {
  if (myImg) myImg->setEnabled(shown);
  if (myMsk) myMsk->setEnabled(shown);
  for (eng::Node* blade : blades) {
    if (blade) blade->setActive(shown);
  }
}

void Shutter::applySize() {
  if (myRec) myRec->setRectSize({size, size});
}

PLOMET_COMPONENT(Shutter);
