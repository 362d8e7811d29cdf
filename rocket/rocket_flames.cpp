// SPDX-License-Identifier: GPL-3.0-or-later
#include "rocket/rocket_flames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"

// Scales a set of flame nodes together from one power value plus a flicker. setFire,
// setFireGradually and endFire each advance the shared flicker phase by a frame's time, so one of
// them should run once per frame; lastPower carries the strength between them.
void RocketFlames::Init() {
  flameScale = {0, 0, 0};
  applyScale();
}

void RocketFlames::applyScale() {
  for (eng::Node* flame : flames) {
    if (flame) flame->setLocalScale(flameScale);
  }
}

void RocketFlames::setPos(int n, eng::Vec2 p) {
  if (n < 0 || n >= static_cast<int>(flames.size()) || !flames[n]) return;
  flames[n]->setAnchoredPosition(p);
}

// The phase wraps at pi, where the sine is zero, so the length has no jump. One rise and fall
// takes 0.25 s, and fabs keeps the result from going negative after a long frame.
float RocketFlames::stepFlicker() {
  flickerPhase += eng::gameTime().deltaTime * kFlickerSpeed;
  if (flickerPhase > std::numbers::pi_v<float>) flickerPhase -= std::numbers::pi_v<float>;
  return std::fabs(std::sin(flickerPhase) * kFlickerLength);
}

void RocketFlames::setFire(float power) {
  float flicker = stepFlicker();
  flameScale = {power, flicker + power, 1};
  applyScale();
  lastPower = power;
}

void RocketFlames::setFireGradually(float power) {
  float flicker = stepFlicker();
  // Each frame closes a dt-sized part of the gap: at 0.02 s from 0 towards 1, lastPower becomes
  // 0.02, then 0.0396.
  lastPower = eng::lerp(lastPower, power, std::clamp(eng::gameTime().deltaTime, 0.0f, 1.0f));
  flameScale = {lastPower, lastPower + flicker, 1};
  applyScale();
}

void RocketFlames::endFire() {
  if (lastPower <= 0) return;
  // Full power 1 loses 0.025 in a 0.02 s frame. The floor at 0 makes the early return above end
  // the work.
  lastPower = std::max(lastPower - eng::gameTime().deltaTime / kDieDownTime, 0.0f);
  setFire(lastPower);
}

PLOMET_COMPONENT(RocketFlames);
