// SPDX-License-Identifier: GPL-3.0-or-later
#include "rocket/rocket_flames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"

void RocketFlames::Init() {
  szFire = {0, 0, 0};
  set();
}

void RocketFlames::set() {
  for (si = 0; si < static_cast<int>(recFire.size()); ++si) {
    if (recFire[si]) recFire[si]->setLocalScale(szFire);
  }
}

void RocketFlames::setPos(int n, eng::Vec2 p) {
  if (n < 0 || n >= static_cast<int>(recFire.size()) || !recFire[n]) return;
  recFire[n]->setAnchoredPosition(p);
}

float RocketFlames::stepFlicker() {
  seedY += eng::gameTime().deltaTime * kFlickerSpeed;
  if (seedY > std::numbers::pi_v<float>) seedY -= std::numbers::pi_v<float>;
  return std::fabs(std::sin(seedY) * kFlickerLength);
}

void RocketFlames::setFire(float pow) {
  float flicker = stepFlicker();
  szFire = {pow, flicker + pow, 1};
  set();
  lastPow = pow;
}

void RocketFlames::setFireGradually(float pow) {
  float flicker = stepFlicker();
  lastPow = eng::lerp(lastPow, pow, std::clamp(eng::gameTime().deltaTime, 0.0f, 1.0f));
  szFire = {lastPow, lastPow + flicker, 1};
  set();
}

void RocketFlames::endFire() {
  if (lastPow <= 0) return;
  lastPow = std::max(lastPow - eng::gameTime().deltaTime / kDieDownTime, 0.0f);
  setFire(lastPow);
}

PLOMET_COMPONENT(RocketFlames);
