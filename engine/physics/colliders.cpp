// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/colliders.h"

#include <algorithm>
#include <vector>

#include "engine/physics/node_placement.h"
#include "engine/physics/trigger_body.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace eng {
namespace {
// Registered colliders in the order they joined, so syncing is repeatable.
std::vector<Collider*>& registeredColliders() {
  // Built on first use, so it exists before the first collider joins, whatever the order of static
  // initialisation.
  static std::vector<Collider*> colliders;
  return colliders;
}
}  // namespace

void CircleCollider::describe(Schema<CircleCollider>& s) {
  s.field("radius", &CircleCollider::radius)
      .field("offset", &CircleCollider::offset)
      .field("isTrigger", &CircleCollider::isTrigger);
}
PLOMET_COMPONENT(CircleCollider);

void BoxCollider::describe(Schema<BoxCollider>& s) {
  s.field("size", &BoxCollider::size)
      .field("offset", &BoxCollider::offset)
      .field("isTrigger", &BoxCollider::isTrigger);
}
PLOMET_COMPONENT(BoxCollider);

ColliderHandle CircleCollider::addShape(PhysicsWorld& world, BodyHandle body) {
  return world.addCircle(radius, offset, isTrigger, owner(), body);
}

void CircleCollider::syncSize(PhysicsWorld& world, ColliderHandle handle) {
  world.setCircleRadius(handle, radius);
}

ColliderHandle BoxCollider::addShape(PhysicsWorld& world, BodyHandle body) {
  return world.addBox(size, offset, isTrigger, owner(), body);
}

void BoxCollider::syncSize(PhysicsWorld& world, ColliderHandle handle) {
  world.setBoxSize(handle, size);
}

void Collider::onEnable() {
  PhysicsWorld* world = runtime().physics;
  // Without a physics world the collider stays unregistered, and the later calls to unregister and
  // rejoin do nothing.
  if (!world || registered()) return;
  // Must be set before addToWorld, which compares the body's world with it and adds the shape
  // through it.
  world_ = world;
  registeredColliders().push_back(this);
  addToWorld();
}

void Collider::onDisable() { unregister(); }

// Teardown disables first; this only matters if a collider is destroyed while still listed.
void Collider::onDestroy() { unregister(); }

void Collider::unregister() {
  if (!registered()) return;
  world_->remove(handle_);
  auto& list = registeredColliders();
  // Erasing by shifting keeps the remaining colliders in joining order.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  world_ = nullptr;
  handle_ = {};
  body_ = {};
}

void Collider::addToWorld() {
  TriggerBody* body = registeredBodyOn(*node());
  // A body registered in a different world is ignored, and the shape is then added with the
  // default handle, without a body.
  body_ = body && body->world() == world_ ? body->handle() : BodyHandle{};
  // Remembered so that syncPlacement can tell when either value has changed since the shape was
  // added.
  addedOffset_ = offset;
  addedTrigger_ = isTrigger;
  handle_ = addShape(*world_, body_);
  syncPlacement();
}

void Collider::rejoin() {
  if (!registered()) return;
  world_->remove(handle_);  // a no-op when the body's removal took the shape already
  addToWorld();
}

void Collider::syncPlacement() {
  // Offset and trigger flag are given only when the shape is added, so a change means adding it
  // again. addToWorld then calls back here, where the remembered values now match, and the second
  // pass places the new shape.
  if (addedOffset_ != offset || addedTrigger_ != isTrigger) {
    world_->remove(handle_);
    addToWorld();
    return;
  }
  // Size can change in place, so it is pushed on every sync without comparing.
  syncSize(*world_, handle_);
  NodePlacement p = placementOf(*node());
  world_->setPlacement(handle_, p.position, p.rotationRadians, p.scale);
}

void syncColliders(PhysicsWorld& world) {
  syncTriggerBodies(world);
  for (Collider* c : registeredColliders()) {
    if (c->world_ == &world) c->syncPlacement();
  }
}

Collider* colliderOwnedBy(void* owner) {
  for (Collider* c : registeredColliders()) {
    // Only addresses are compared and `owner` is never dereferenced, so a pointer that belongs to
    // something else simply finds no match.
    if (c->owner() == owner) return c;
  }
  return nullptr;
}

}  // namespace eng
