// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rocket_contacts.h"

#include "game/flight_controller.h"
#include "objects/object_reach.h"

// Offers a contact to the touched object first, with the rocket's position and speed; if hitBy
// declines, the flight controller gets it.
void RocketContacts::describe(eng::Schema<RocketContacts>&) {}
PLOMET_COMPONENT(RocketContacts);

void RocketContacts::onTriggerEnter(eng::Collider& other) {
  float speed = flight ? flight->speed : 0;
  // hitBy is evaluated before flight is tested, so objects are told even without a controller, at
  // speed 0.
  if (!ObjectReach::hitBy(other, node()->anchoredPosition(), speed) && flight) flight->rocketTouched(other);
}
