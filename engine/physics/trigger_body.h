// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The body that the colliders on its node belong to, such as the rocket's: the world reports
// every trigger contact that begins between those colliders and any other collider.

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

class Collider;
class Node;

class TriggerBody : public Component {
 public:
  /// Out of the simulation the body touches nothing and its colliders are not found.
  bool simulated = true;

  static void describe(Schema<TriggerBody>& s);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  /// The body in the world, or the default handle while not registered.
  BodyHandle handle() const { return handle_; }
  PhysicsWorld* world() const { return world_; }
  /// The first registered collider of this body, standing for the whole body in contacts.
  Collider* firstCollider() const;

 private:
  friend void syncTriggerBodies(PhysicsWorld& world);
  void unregister();
  /// Moves the colliders on this node onto the body, or off it when it is gone.
  void rejoinColliders();
  void syncPlacement();

  PhysicsWorld* world_ = nullptr;
  BodyHandle handle_;
};

/// Places every registered body of `world` where its node is now (part of syncColliders).
void syncTriggerBodies(PhysicsWorld& world);

/// The registered body on that node, or null.
TriggerBody* registeredBodyOn(const Node& node);

}  // namespace eng
