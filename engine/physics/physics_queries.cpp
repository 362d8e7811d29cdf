// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/physics_queries.h"

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"

namespace eng {
namespace {
// Answers point and box queries by syncing the colliders, asking the physics world for owners and
// mapping those back to colliders, keeping the world's order and dropping owners that map to null.
std::vector<Collider*> collidersOf(const std::vector<void*>& owners) {
  std::vector<Collider*> found;
  found.reserve(owners.size());
  for (void* owner : owners) {
    if (Collider* c = colliderOwnedBy(owner)) found.push_back(c);
  }
  return found;
}
}  // namespace

std::vector<Collider*> overlapPoint(Vec2 world) {
  PhysicsWorld* physics = runtime().physics;
  if (!physics) return {};
  syncColliders(*physics);
  return collidersOf(physics->pointQuery(world));
}

std::vector<Collider*> overlapBox(Vec2 center, Vec2 size, float degrees) {
  PhysicsWorld* physics = runtime().physics;
  if (!physics) return {};
  syncColliders(*physics);
  // The world takes radians, so 90 degrees goes in as about 1.571.
  return collidersOf(physics->boxOverlap(center, size, degrees * kDegToRad));
}

}  // namespace eng
