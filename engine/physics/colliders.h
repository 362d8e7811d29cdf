// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Circle and box colliders for scene files. While enabled, a collider is in the runtime's
// physics world with itself as owner, placed from its node before every step and query; a
// TriggerBody on the same node makes it part of that body.

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

class Collider : public Component {
 public:
  /// Centre of the shape in the node's units, scaled with the node.
  Vec2 offset;
  bool isTrigger = false;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  /// In the physics world right now (enabled on an active node, with a world to be in).
  bool registered() const { return world_ != nullptr; }

 protected:
  /// Adds the shape with its current size; `body` may be the default handle (no body).
  virtual ColliderHandle addShape(PhysicsWorld& world, BodyHandle body) = 0;
  /// Pushes the current size to an existing shape.
  virtual void syncSize(PhysicsWorld& world, ColliderHandle handle) = 0;
  void* owner() { return static_cast<Collider*>(this); }

 private:
  friend class TriggerBody;
  friend void syncColliders(PhysicsWorld& world);
  friend Collider* colliderOwnedBy(void* owner);

  void addToWorld();
  /// Removes and adds again, e.g. when its node's body comes or goes.
  void rejoin();
  void unregister();
  void syncPlacement();

  PhysicsWorld* world_ = nullptr;
  ColliderHandle handle_;
  BodyHandle body_;
  Vec2 addedOffset_;  // what the shape was added with; a change means adding it again
  bool addedTrigger_ = false;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  static void describe(Schema<CircleCollider>& s);

 protected:
  ColliderHandle addShape(PhysicsWorld& world, BodyHandle body) override;
  void syncSize(PhysicsWorld& world, ColliderHandle handle) override;
};

class BoxCollider : public Collider {
 public:
  /// Full width and height in the node's units.
  Vec2 size{1, 1};
  static void describe(Schema<BoxCollider>& s);

 protected:
  ColliderHandle addShape(PhysicsWorld& world, BodyHandle body) override;
  void syncSize(PhysicsWorld& world, ColliderHandle handle) override;
};

/// Places every registered collider and body of `world` where its node is now.
void syncColliders(PhysicsWorld& world);

/// The collider behind an owner the physics world handed back, or null if it is none of ours.
Collider* colliderOwnedBy(void* owner);

}  // namespace eng
