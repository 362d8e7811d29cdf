// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/launch_shooting_star.h"

#include "engine/runtime/runtime.h"

// A star goes one way from waiting to moving to done, and starts as done, so nothing happens until
// Init() arms it.
PLOMET_COMPONENT(LaunchShootingStar);

void LaunchShootingStar::Init() {
  armAngles = {0, 0, startAngle};
  starAngles = {0, 0, 0};
  status = kWaiting;
}

void LaunchShootingStar::startIfReached(float top) {
  if (status == kWaiting && arm && arm->anchoredPosition().y <= top) status = kMoving;
}

void LaunchShootingStar::update() {
  if (status != kMoving) return;
  float dt = eng::gameTime().deltaTime;
  armAngles.z += swingSpeed * dt;
  if (arm) arm->setLocalEulerAngles(armAngles);
  starAngles.z += kSpin * dt;
  if (star) star->setLocalEulerAngles(starAngles);
  // The test follows the swing's direction: at 90 degrees a second from 0, an endAngle of 90 is
  // passed after one second.
  if ((swingSpeed >= 0 && armAngles.z >= endAngle) || (swingSpeed <= 0 && armAngles.z <= endAngle)) {
    status = kDone;
  }
}
