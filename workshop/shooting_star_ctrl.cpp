// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/shooting_star_ctrl.h"

#include "engine/runtime/runtime.h"

// Swings an arm and spins its star once Init has armed it and checkMove has released it; until
// Init, checkMove has no effect.
PLOMET_COMPONENT(shootingStarCtrl);

void shootingStarCtrl::Init() {
  queV = {0, 0, startZ};
  queStarV = {0, 0, 0};
  status = kWaiting;
}

void shootingStarCtrl::checkMove(float f) {
  if (status == kWaiting && myRect && myRect->anchoredPosition().y <= f) status = kMoving;
}

void shootingStarCtrl::update() {
  if (status != kMoving) return;
  float dt = eng::gameTime().deltaTime;
  queV.z += addZ * dt;
  if (myRect) myRect->setLocalEulerAngles(queV);
  queStarV.z += kSpin * dt;
  if (starR) starR->setLocalEulerAngles(queStarV);
  // The sign of addZ picks the test, so a swing may run either way.
  if ((addZ >= 0 && queV.z >= endZ) || (addZ <= 0 && queV.z <= endZ)) status = kDone;
}
