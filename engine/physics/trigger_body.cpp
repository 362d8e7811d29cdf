// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/trigger_body.h"

#include <algorithm>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/node_placement.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace eng {
namespace {
// Keeps a physics body in the world while its component is enabled, and has the node's colliders
// rejoin whenever that body comes or goes. Disabling and destroying both end in unregister. The
// list here holds the registered bodies, which syncTriggerBodies walks to pass on each node's
// placement and the simulated flag.
std::vector<TriggerBody*>& registeredBodies() {
  static std::vector<TriggerBody*> bodies;
  return bodies;
}
}  // namespace

void TriggerBody::describe(Schema<TriggerBody>& s) { s.field("simulated", &TriggerBody::simulated); }
PLOMET_COMPONENT(TriggerBody);

void TriggerBody::onEnable() {
  PhysicsWorld* world = runtime().physics;
  // Enabling again while registered would add a second body and lose the first handle.
  if (!world || world_) return;
  world_ = world;
  handle_ = world->addBody(this);
  registeredBodies().push_back(this);
  syncPlacement();
  rejoinColliders();
}

void TriggerBody::onDisable() { unregister(); }

void TriggerBody::onDestroy() { unregister(); }

void TriggerBody::unregister() {
  // Whichever of onDisable and onDestroy comes second finds world_ null and stops here.
  if (!world_) return;
  world_->remove(handle_);  // takes the attached shapes with it
  auto& list = registeredBodies();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Cleared before the colliders rejoin, so registeredBodyOn no longer returns this body.
  world_ = nullptr;
  handle_ = {};
  rejoinColliders();  // those still enabled carry on without a body
}

void TriggerBody::rejoinColliders() {
  for (const auto& c : node()->components()) {
    if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->registered()) {
      collider->rejoin();
    }
  }
}

Collider* TriggerBody::firstCollider() const {
  if (!world_) return nullptr;
  for (const auto& c : node()->components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    // Being on the node is not enough: the collider must be attached to this very body.
    if (collider && collider->registered() && collider->body_ == handle_) return collider;
  }
  return nullptr;
}

void TriggerBody::syncPlacement() {
  NodePlacement p = placementOf(*node());
  world_->setBodyPlacement(handle_, p.position, p.rotationRadians);
  world_->setBodySimulated(handle_, simulated);
}

void syncTriggerBodies(PhysicsWorld& world) {
  for (TriggerBody* b : registeredBodies()) {
    if (b->world_ == &world) b->syncPlacement();
  }
}

TriggerBody* registeredBodyOn(const Node& node) {
  for (const auto& c : node.components()) {
    if (auto* body = dynamic_cast<TriggerBody*>(c.get()); body && body->world()) return body;
  }
  return nullptr;
}

}  // namespace eng
