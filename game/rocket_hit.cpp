// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rocket_hit.h"

#include "game/game_ctrl.h"
#include "objects/object_reach.h"

// Offers each contact to objectReach::hitBy first and passes it to the flight controller only when
// that call returns false.
void rocketHit::describe(eng::Schema<rocketHit>&) {}
PLOMET_COMPONENT(rocketHit);

void rocketHit::onTriggerEnter(eng::Collider& other) {
  float speed = ctrl ? ctrl->speed : 0;
  if (!objectReach::hitBy(other, node()->anchoredPosition(), speed) && ctrl) ctrl->rocketHit(other);
}
