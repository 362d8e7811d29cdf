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
  // The clamp lands exactly on the target: from 10 towards 0 with a step of 15 gives 0, not -5.
  // stepClosing and stepOpening rely on this to report their end.
  return from > target ? std::max(from - step, target) : std::min(from + step, target);
}

}  // namespace

void Shutter::Init(float width, float height) {
  square = node();
  image = node()->getComponent<eng::Image>();
  mask = node()->getComponent<eng::Mask>();
  // Comes after the lookups above, because showSquare reaches the image and mask through those
  // members.
  showSquare(false);
  // A canvas of 600 × 800 gives a side of 1000.
  openSize = std::sqrt(width * width + height * height);
}

void Shutter::shutterStart() {
  showSquare(true);
  closedTime = 0;
  size = openSize;
  // Both speeds derive from openSize, so Init must have run before a shot starts.
  closeSpeed = speedFor(shutterTimeIn);
  openSpeed = speedFor(shutterTimeOut);
}

bool Shutter::stepClosing() {
  size = stepToward(size, 0, closeSpeed, eng::gameTime().deltaTime);
  applySize();
  return size > 0;
}

bool Shutter::stepClosed() {
  // The frame's time is added before the test, so a wait of 0 is over on the first call.
  closedTime += eng::gameTime().deltaTime;
  return closedTime < shutterTimeWait;
}

bool Shutter::stepOpening() {
  size = stepToward(size, openSize, openSpeed, eng::gameTime().deltaTime);
  applySize();
  return size < openSize;
}

void Shutter::shutterEnd() { showSquare(false); }

float Shutter::speedFor(float seconds) const {
  // An openSize of 1000 in 0.25 seconds gives 4000 units per second.
  return seconds > 0 ? openSize / seconds : std::numeric_limits<float>::infinity();
}

void Shutter::showSquare(bool shown) {
  if (image) image->setEnabled(shown);
  if (mask) mask->setEnabled(shown);
  for (eng::Node* blade : blades) {
    if (blade) blade->setActive(shown);
  }
}

void Shutter::applySize() {
  if (square) square->setRectSize({size, size});
}

PLOMET_COMPONENT(Shutter);
