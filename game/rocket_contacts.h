// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket's side of its trigger contacts: a space object it runs into hears of it (with the
// rocket's place and speed); anything else is the flight controller's to log. Its body never
// sleeps in our physics world, so contacts keep coming while the rocket stands still.

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class FlightController;

class RocketContacts : public eng::Component, public eng::TriggerListener {
 public:
  /// The flight controller, set when the rocket is built.
  FlightController* flight = nullptr;

  static void describe(eng::Schema<RocketContacts>& s);
  void onTriggerEnter(eng::Collider& other) override;
};
