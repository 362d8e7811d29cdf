// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's 2D physics: circle and box colliders that follow their nodes, point and box queries
// for pokes and photographs, and the begin-contacts of the rocket's body. Built on Box2D, but no
// collider is ever pushed by the solver: every placement comes from the scene.

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/math.h"

class b2World;
class b2Body;
class b2Fixture;

namespace eng {

/// Names a collider. A default handle names nothing; a handle goes stale when its collider is
/// removed and then never names another one.
struct ColliderHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live slot
  constexpr bool operator==(const ColliderHandle&) const = default;
};

/// Names a body, with the same rules as ColliderHandle.
struct BodyHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const BodyHandle&) const = default;
};

/// A collider began touching a body's collider during the last step; at least one of the two is
/// a trigger. A pair is listed once per entry however many of the body's colliders touch it. The owners are null when the body or the
/// collider was removed after the step, so a loop over the list survives its own removals.
struct ContactEvent {
  BodyHandle body;
  void* bodyOwner = nullptr;
  ColliderHandle collider;
  void* colliderOwner = nullptr;
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Adds a circle of `radius` world units centred at `offset` in its node's space, placed at the
  /// world origin until setPlacement. With a valid `body` the collider moves with that body and
  /// reports contacts for it. `owner` is handed back by queries and contacts.
  /// A negative radius is taken as zero; an empty collider is never found.
  ColliderHandle addCircle(float radius, Vec2 offset, bool isTrigger, void* owner,
                           BodyHandle body = {});

  /// Adds a box of `size` (full width and height, world units) centred at `offset`, as addCircle.
  ColliderHandle addBox(Vec2 size, Vec2 offset, bool isTrigger, void* owner, BodyHandle body = {});

  /// Moves a collider to its node's world placement. Under non-uniform scale a box stretches
  /// along its own axes and a circle takes the larger axis. Non-finite values are refused.
  void setPlacement(ColliderHandle collider, Vec2 worldPosition, float rotationRadians,
                    Vec2 worldScale);

  /// Changes a circle's radius or a box's size (the shape kind stays), e.g. after a new sprite.
  void setCircleRadius(ColliderHandle collider, float radius);
  void setBoxSize(ColliderHandle collider, Vec2 size);

  /// A disabled collider is neither found nor touched; enabling it again may report a contact.
  void setEnabled(ColliderHandle collider, bool enabled);
  void remove(ColliderHandle collider);
  bool isValid(ColliderHandle collider) const;

  /// Adds a body whose colliders report begin-contacts with every other collider.
  BodyHandle addBody(void* owner);
  /// Moves the body to its node's world placement (scale is carried by its colliders).
  void setBodyPlacement(BodyHandle body, Vec2 worldPosition, float rotationRadians);
  /// A body out of the simulation touches nothing and its colliders are not found by queries.
  void setBodySimulated(BodyHandle body, bool simulated);
  /// Removes the body and every collider attached to it.
  void remove(BodyHandle body);
  bool isValid(BodyHandle body) const;

  /// Owners of every enabled collider containing `worldPoint` (edges included), triggers too,
  /// oldest collider first. This is a ray straight into the screen.
  std::vector<void*> pointQuery(Vec2 worldPoint);

  /// Owners of every enabled collider whose shape overlaps the box of full `size` centred at
  /// `center` and turned by `rotationRadians`, oldest collider first.
  std::vector<void*> boxOverlap(Vec2 center, Vec2 size, float rotationRadians);

  /// Advances the simulation by `dt` seconds (negative counts as zero) and gathers the contacts
  /// that began since the previous step.
  void step(float dt);
  const std::vector<ContactEvent>& newContacts() const { return newContacts_; }

 private:
  enum class ShapeKind { circle, box };

  // Where a node sits in the world: radians counter-clockwise, scale per axis.
  struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };

  // The fixture's shape in its carrier body's frame; compared to skip needless rebuilds.
  struct BuiltShape {
    bool exists = false;
    Vec2 center;
    float angle = 0;
    Vec2 extent;  // circle: radius in x; box: half width and half height
    constexpr bool operator==(const BuiltShape&) const = default;
  };

  struct ColliderSlot {
    std::uint32_t generation = 1;
    bool live = false;
    std::uint64_t serial = 0;  // creation order, for stable query results
    ShapeKind kind = ShapeKind::circle;
    Vec2 size;  // circle: radius in x
    Vec2 offset;
    bool isTrigger = false;
    bool enabled = true;
    void* owner = nullptr;
    BodyHandle body;            // valid when attached to a body
    b2Body* ownBody = nullptr;  // the static carrier of a free collider
    b2Fixture* fixture = nullptr;
    Placement placement;
    BuiltShape built;
    bool dirty = false;  // queued in dirty_ for the next sync
  };

  struct BodySlot {
    std::uint32_t generation = 1;
    bool live = false;
    std::uint64_t serial = 0;
    void* owner = nullptr;
    b2Body* body = nullptr;
    Placement placement;
  };

  ColliderHandle addCollider(ShapeKind kind, Vec2 size, Vec2 offset, bool isTrigger, void* owner,
                             BodyHandle body);
  ColliderSlot* find(ColliderHandle handle);
  const ColliderSlot* find(ColliderHandle handle) const;
  BodySlot* find(BodyHandle handle);
  const BodySlot* find(BodyHandle handle) const;

  void markDirty(std::uint32_t index);
  void syncShapes();
  BuiltShape wantedShape(const ColliderSlot& slot) const;
  void buildFixture(std::uint32_t index, const BuiltShape& shape);
  void destroyFixture(ColliderSlot& slot);
  void removeCollider(std::uint32_t index);
  void forgetInEvents(ColliderHandle collider, BodyHandle body);
  std::vector<void*> ownersBySerial(std::vector<std::uint32_t> indices) const;

  std::unique_ptr<b2World> world_;
  std::vector<ColliderSlot> colliders_;
  std::vector<std::uint32_t> freeColliders_;
  std::vector<BodySlot> bodies_;
  std::vector<std::uint32_t> freeBodies_;
  std::uint64_t nextSerial_ = 1;
  std::vector<std::uint32_t> dirty_;  // colliders whose fixture may no longer match

  // (body slot, generation) × (collider slot, generation) pairs touching after the last step.
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  std::set<PairKey> touching_;
  std::vector<ContactEvent> newContacts_;
};

}  // namespace eng
