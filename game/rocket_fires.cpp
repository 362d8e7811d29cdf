// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rocket_fires.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"

void rocketFires::Init() {
  szFire = {0, 0, 0};
  set();
}

void rocketFires::set() {
  for (si = 0; si < static_cast<int>(recFire.size()); ++si) {
    if (recFire[si]) recFire[si]->setLocalScale(szFire);
  }
}

void rocketFires::setPos(int n, eng::Vec2 p) {
  if (n < 0 || n >= static_cast<int>(recFire.size()) || !recFire[n]) return;
  recFire[n]->setAnchoredPosition(p);
}

float rocketFires::stepFlicker() {
  seedY += eng::gameTime().deltaTime * kFlickerSpeed;
  // The absolute sine repeats every pi, so the wrap causes no jump in length.
  if (seedY > std::numbers::pi_v<float>) seedY -= std::numbers::pi_v<float>;
  return std::fabs(std::sin(seedY) * kFlickerLength);
}

void rocketFires::setFire(float pow) {
  float flicker = stepFlicker();
  szFire = {pow, flicker + pow, 1};
  set();
  lastPow = pow;
}

// Closes a share of the gap equal to the frame time: from 0 towards 1, a 0.1 s frame gives 0.1.
// The clamp keeps a frame longer than a second from overshooting.
void rocketFires::setFireGradually(float pow) {
  float flicker = stepFlicker();
  lastPow = eng::lerp(lastPow, pow, std::clamp(eng::gameTime().deltaTime, 0.0f, 1.0f));
  szFire = {lastPow, lastPow + flicker, 1};
  set();
}

// Needs a call every frame; power 0.4 is gone after 0.32 s. The last step passes 0 to setFire,
// which leaves the flames with no width, and later calls return at once.
void rocketFires::endFire() {
  if (lastPow <= 0) return;
  lastPow = std::max(lastPow - eng::gameTime().deltaTime / kDieDownTime, 0.0f);
  setFire(lastPow);
}

PLOMET_COMPONENT(rocketFires);
