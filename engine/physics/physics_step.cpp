// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/physics_step.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/trigger_body.h"
#include "engine/physics/trigger_listener.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace eng {
namespace {

// A collider still safe to hand out: alive and in the world.
bool usable(const Collider* collider) {
  return collider && Runtime::isAlive(collider) && collider->registered();
}

// Tells every running listener on the node about `other`, stopping as soon as the node or
// `other` is gone, since any listener may destroy or switch off either.
void tellListeners(const NodeHandle& receiver, Collider* other) {
  Node* node = receiver.get();
  if (!node) return;
  std::vector<Component*> components;
  for (const auto& c : node->components()) components.push_back(c.get());
  for (Component* c : components) {
    if (!receiver.get() || !usable(other)) return;
    if (!Runtime::isAlive(c) || !c->isActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<TriggerListener*>(c)) listener->onTriggerEnter(*other);
  }
}

void deliverContacts(const std::vector<ContactEvent>& events) {
  // A body touching another body is listed from both sides; each node hears of each
  // collider once.
  std::set<std::pair<std::uint64_t, const Collider*>> told;
  auto tellOnce = [&](Collider* about, Collider* other) {
    NodeHandle receiver(about->node());
    if (!told.insert({about->node()->id(), other}).second) return;
    tellListeners(receiver, other);
  };
  // Indexed, not iterated: the world nulls the owners of what listeners remove meanwhile.
  for (std::size_t i = 0; i < events.size(); ++i) {
    auto* body = static_cast<TriggerBody*>(events[i].bodyOwner);
    Collider* collider = colliderOwnedBy(events[i].colliderOwner);
    Collider* bodySide = body ? body->firstCollider() : nullptr;
    if (!usable(collider) || !usable(bodySide)) continue;
    tellOnce(bodySide, collider);
    if (!events[i].bodyOwner || !usable(bodySide) || !usable(collider)) continue;
    tellOnce(collider, bodySide);
  }
}

}  // namespace

void stepPhysics(Runtime& runtime, float deltaTime) {
  PhysicsWorld* world = runtime.physics;
  if (!world) return;
  syncColliders(*world);
  world->step(deltaTime);
  deliverContacts(world->newContacts());
}

}  // namespace eng
