// SPDX-License-Identifier: GPL-3.0-or-later
#include "rocket/wing_flutter.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"

void WingFlutter::start() {
  queLV = {0, 0, 0};
  queRV = {0, 0, 0};
}

void WingFlutter::update() {
  double t = eng::gameTime().time;
  float swing = static_cast<float>(std::sin(t * 2.0 * std::numbers::pi / kPeriod)) * kSwingDegrees;
  queLV.z = swing;
  queRV.z = -swing;
  if (wingL) wingL->setLocalEulerAngles(queLV);
  if (wingR) wingR->setLocalEulerAngles(queRV);
}

PLOMET_COMPONENT(WingFlutter);
