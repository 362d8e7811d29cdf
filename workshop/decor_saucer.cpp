// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/decor_saucer.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"

PLOMET_COMPONENT(DecorSaucer);

void DecorSaucer::start() {
  if (!myRect) myRect = node();
  posBase = myRect->anchoredPosition();
  upVec = {0, 0};
}

void DecorSaucer::update() {
  if (!myRect) return;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  float t = static_cast<float>(eng::gameTime().time);
  upVec.y = upDownY * std::sin(kTurn * t / upDownTime);
  pos.x = posBase.x + rollLenX * std::sin(kTurn * t / rollTime);
  pos.y = posBase.y + rollLenY * std::sin(2 * kTurn * t / rollTime);
  myRect->setAnchoredPosition(pos + upVec);
}
