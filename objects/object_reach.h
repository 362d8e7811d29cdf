// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the player and the rocket reach a space object: a poke where a touch begins, and the
// rocket's trigger contacts. The flight controller and the rocket's contact component call these.

#include "engine/core/math.h"

namespace eng {
class Collider;
}
class SpaceObject;

class ObjectReach {
 public:
  /// A touch begins at this world point: the first collider there is taken, and its space
  /// object gets touch(collider), or touchPassedThrough(collider) when it refuses touches. The
  /// poked object, or null when the touch is left to steer the rocket.
  static SpaceObject* pokeAt(eng::Vec2 worldPoint);
  /// The rocket entered collider c: its space object gets hitByRocket(c, rocketPos, speed). False
  /// when c belongs to no space object (the flight controller's own contact).
  static bool hitBy(eng::Collider& c, eng::Vec2 rocketPos, float speed);
};
