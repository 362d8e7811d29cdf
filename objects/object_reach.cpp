// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/object_reach.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_queries.h"
#include "objects/space_object.h"

// Finds the space object that owns a collider and passes the touch or rocket contact on to it. A
// poke considers only the first collider found, so one without an owner, or whose owner ignores
// touches, ends the search with null even if others lie at the point.
SpaceObject* ObjectReach::pokeAt(eng::Vec2 worldPoint) {
  const std::vector<eng::Collider*> found = eng::overlapPoint(worldPoint);
  if (found.empty()) return nullptr;
  eng::Collider* c = found.front();
  SpaceObject* owner = SpaceObject::owning(c->node());
  if (!owner) return nullptr;
  if (owner->ignoresTouches) {
    owner->touchPassedThrough(c);
    return nullptr;
  }
  owner->touch(c);
  return owner;
}

bool ObjectReach::hitBy(eng::Collider& c, eng::Vec2 rocketPos, float speed) {
  SpaceObject* owner = SpaceObject::owning(c.node());
  if (!owner) return false;
  // ignoresTouches is not consulted here: objects that let touches pass still receive rocket hits.
  owner->hitByRocket(&c, rocketPos, speed);
  return true;
}
