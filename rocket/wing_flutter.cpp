// SPDX-License-Identifier: GPL-3.0-or-later
#include "rocket/wing_flutter.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"

// Swings two wing nodes in opposite directions along a sine of the game time; either wing may be
// null.
void WingFlutter::start() {
  leftAngles = {0, 0, 0};
  rightAngles = {0, 0, 0};
}

void WingFlutter::update() {
  double t = eng::gameTime().time;
  // At t = 0.75 s, a quarter period, the left wing stands at 15 degrees and the right at -15.
  float swing = static_cast<float>(std::sin(t * 2.0 * std::numbers::pi / kPeriod)) * kSwingDegrees;
  leftAngles.z = swing;
  rightAngles.z = -swing;
  if (leftWing) leftWing->setLocalEulerAngles(leftAngles);
  if (rightWing) rightWing->setLocalEulerAngles(rightAngles);
}

PLOMET_COMPONENT(WingFlutter);
