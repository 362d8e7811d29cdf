// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/launch_shooting_star.h"

#include "engine/runtime/runtime.h"

PLOMET_COMPONENT(LaunchShootingStar);

void LaunchShootingStar::Init() {
  queV = {0, 0, startZ};
  queStarV = {0, 0, 0};
  status = kWaiting;
}

void LaunchShootingStar::checkMove(float f) {
  if (status == kWaiting && myRect && myRect->anchoredPosition().y <= f) status = kMoving;
}

void LaunchShootingStar::update() {
  if (status != kMoving) return;
  float dt = eng::gameTime().deltaTime;
  queV.z += addZ * dt;
  if (myRect) myRect->setLocalEulerAngles(queV);
  queStarV.z += kSpin * dt;
  if (starR) starR->setLocalEulerAngles(queStarV);
  if ((addZ >= 0 && queV.z >= endZ) || (addZ <= 0 && queV.z <= endZ)) status = kDone;
}
