// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {
namespace {

// Velocity and position iterations do not matter: nothing is ever solved, every fixture is a
// sensor. The step only refreshes Box2D's contacts.
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;

// Anything thinner than this is an empty collider (a node scaled to zero while it pops in).
constexpr float kMinExtent = 1e-6f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// Turns counter-clockwise for positive angles: (1, 0) by a quarter turn gives (0, 1).
Vec2 rotate(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Index in the high 32 bits, generation in the low ones, so step() gets the index back with a
// shift. Index 2, generation 3 packs to 0x0000000200000003.
std::uint64_t pairHalf(std::uint32_t index, std::uint32_t generation) {
  return (std::uint64_t{index} << 32) | generation;
}

// Wraps to 1 rather than 0, because generation 0 is what a default handle carries and must never
// match a slot.
std::uint32_t nextGeneration(std::uint32_t generation) {
  return generation == UINT32_MAX ? 1 : generation + 1;
}

// Collects the fixtures Box2D's broad phase reports; the caller runs the exact test afterwards,
// outside the callback.
class FixtureCollector : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    // True tells Box2D to go on with the query; false would end it at the first fixture.
    return true;
  }
  std::vector<b2Fixture*> found;
};

// Reads back the collider index that buildFixture stored. It stays right because removeCollider
// destroys the fixture before the slot can be reused.
std::uint32_t slotOf(b2Fixture* fixture) {
  return static_cast<std::uint32_t>(fixture->GetUserData().pointer);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {}

// Defaulted here and not in the header, since unique_ptr needs the complete b2World type to delete
// it.
PhysicsWorld::~PhysicsWorld() = default;

ColliderHandle PhysicsWorld::addCircle(float radius, Vec2 offset, bool isTrigger, void* owner,
                                       BodyHandle body) {
  return addCollider(ShapeKind::circle, {radius, 0}, offset, isTrigger, owner, body);
}

ColliderHandle PhysicsWorld::addBox(Vec2 size, Vec2 offset, bool isTrigger, void* owner,
                                    BodyHandle body) {
  return addCollider(ShapeKind::box, size, offset, isTrigger, owner, body);
}

// Takes the most recently freed slot, or grows the array, and fills it in. No fixture is made yet:
// the slot is only queued, and the next syncShapes builds it.
ColliderHandle PhysicsWorld::addCollider(ShapeKind kind, Vec2 size, Vec2 offset, bool isTrigger,
                                         void* owner, BodyHandle body) {
  // All refusals come before a slot is taken, so a failed add leaves nothing to undo.
  if (!isFinite(size) || !isFinite(offset)) {
    logWarning("physics: collider with a non-finite size or offset was not added");
    return {};
  }
  // A default body handle means a free collider; any other handle must still name a live body.
  if (body != BodyHandle{} && !find(body)) {
    logWarning("physics: collider for a removed body was not added");
    return {};
  }
  std::uint32_t index;
  if (freeColliders_.empty()) {
    index = static_cast<std::uint32_t>(colliders_.size());
    colliders_.emplace_back();
  } else {
    index = freeColliders_.back();
    freeColliders_.pop_back();
  }
  // Taken only after emplace_back, which may move the whole array.
  ColliderSlot& slot = colliders_[index];
  slot.live = true;
  // Reused slots get a fresh serial too, so a new collider in slot 0 still sorts after older ones
  // in higher slots.
  slot.serial = nextSerial_++;
  slot.kind = kind;
  slot.size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  slot.offset = offset;
  slot.isTrigger = isTrigger;
  slot.enabled = true;
  slot.owner = owner;
  slot.body = body;
  slot.placement = {};
  slot.built = {};
  // A free collider needs a body of its own, as every Box2D fixture must hang on one.
  if (body == BodyHandle{}) {
    b2BodyDef def;
    def.type = b2_staticBody;
    slot.ownBody = world_->CreateBody(&def);
  }
  markDirty(index);
  return {index, slot.generation};
}

// Only records the placement; Box2D sees it at the next syncShapes, so several moves between two
// syncs cost one update.
void PhysicsWorld::setPlacement(ColliderHandle collider, Vec2 worldPosition, float rotationRadians,
                                Vec2 worldScale) {
  ColliderSlot* slot = find(collider);
  if (!slot) return;
  if (!isFinite(worldPosition) || !std::isfinite(rotationRadians) || !isFinite(worldScale)) {
    logWarning("physics: non-finite collider placement ignored");
    return;
  }
  slot->placement = {worldPosition, rotationRadians, worldScale};
  markDirty(collider.index);
}

void PhysicsWorld::setCircleRadius(ColliderHandle collider, float radius) {
  ColliderSlot* slot = find(collider);
  if (!slot || slot->kind != ShapeKind::circle || !std::isfinite(radius)) return;
  slot->size = {std::max(radius, 0.0f), 0};
  markDirty(collider.index);
}

void PhysicsWorld::setBoxSize(ColliderHandle collider, Vec2 size) {
  ColliderSlot* slot = find(collider);
  if (!slot || slot->kind != ShapeKind::box || !isFinite(size)) return;
  slot->size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  markDirty(collider.index);
}

// The fixture goes or comes back at the next sync. Switching off and on again between two syncs
// leaves the built shape as it was, so nothing is rebuilt.
void PhysicsWorld::setEnabled(ColliderHandle collider, bool enabled) {
  ColliderSlot* slot = find(collider);
  if (!slot || slot->enabled == enabled) return;
  slot->enabled = enabled;
  markDirty(collider.index);
}

void PhysicsWorld::remove(ColliderHandle collider) {
  if (find(collider)) removeCollider(collider.index);
}

bool PhysicsWorld::isValid(ColliderHandle collider) const { return find(collider) != nullptr; }

BodyHandle PhysicsWorld::addBody(void* owner) {
  std::uint32_t index;
  if (freeBodies_.empty()) {
    index = static_cast<std::uint32_t>(bodies_.size());
    bodies_.emplace_back();
  } else {
    index = freeBodies_.back();
    freeBodies_.pop_back();
  }
  BodySlot& slot = bodies_[index];
  slot.live = true;
  slot.serial = nextSerial_++;
  slot.owner = owner;
  slot.placement = {};
  b2BodyDef def;
  // Dynamic because Box2D makes no contacts between two static bodies, and free colliders sit on
  // static ones.
  def.type = b2_dynamicBody;
  // A resting body must keep noticing colliders that move onto it.
  def.allowSleep = false;
  def.fixedRotation = true;
  def.gravityScale = 0;
  slot.body = world_->CreateBody(&def);
  return {index, slot.generation};
}

// Unlike a collider's placement, the transform reaches Box2D at once; the attached colliders are
// queued and follow at the next sync.
void PhysicsWorld::setBodyPlacement(BodyHandle body, Vec2 worldPosition, float rotationRadians) {
  BodySlot* slot = find(body);
  if (!slot) return;
  if (!isFinite(worldPosition) || !std::isfinite(rotationRadians)) {
    logWarning("physics: non-finite body placement ignored");
    return;
  }
  slot->placement = {worldPosition, rotationRadians, {1, 1}};
  slot->body->SetTransform(toB2(worldPosition), rotationRadians);
  // Leftover velocity would let the step carry the body away from its node.
  slot->body->SetLinearVelocity({0, 0});
  // Attached fixtures are kept in the body's frame, so their shapes follow the new placement.
  for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
    if (colliders_[i].live && colliders_[i].body == body) markDirty(i);
  }
}

// Box2D drops a disabled body's contacts, so its pairs leave touching_ at the next step and can be
// reported as new once it is enabled again.
void PhysicsWorld::setBodySimulated(BodyHandle body, bool simulated) {
  BodySlot* slot = find(body);
  if (slot) slot->body->SetEnabled(simulated);
}

void PhysicsWorld::remove(BodyHandle body) {
  BodySlot* slot = find(body);
  if (!slot) return;
  // Colliders go first: DestroyBody frees the fixtures on the body, which would leave their slots
  // with dangling pointers. removeCollider never resizes colliders_, so the loop may call it.
  for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
    if (colliders_[i].live && colliders_[i].body == body) removeCollider(i);
  }
  world_->DestroyBody(slot->body);
  slot->body = nullptr;
  slot->owner = nullptr;
  slot->live = false;
  // Makes every handle to the old body stale before the slot is offered for reuse.
  slot->generation = nextGeneration(slot->generation);
  freeBodies_.push_back(body.index);
  forgetInEvents({}, body);
}

bool PhysicsWorld::isValid(BodyHandle body) const { return find(body) != nullptr; }

std::vector<void*> PhysicsWorld::pointQuery(Vec2 worldPoint) {
  if (!isFinite(worldPoint)) {
    logWarning("physics: point query at a non-finite point");
    return {};
  }
  syncShapes();
  b2Vec2 p = toB2(worldPoint);
  b2AABB aabb;
  aabb.lowerBound = p;
  // Both corners are the same point, so the broad phase reports just the fixtures whose bounds
  // cover it.
  aabb.upperBound = p;
  FixtureCollector collector;
  world_->QueryAABB(&collector, aabb);
  std::vector<std::uint32_t> hits;
  for (b2Fixture* fixture : collector.found) {
    // Broad phase bounds are larger than the shapes, so each candidate needs the exact test. A
    // collider has at most one fixture and so appears at most once.
    if (fixture->TestPoint(p)) hits.push_back(slotOf(fixture));
  }
  return ownersBySerial(std::move(hits));
}

std::vector<void*> PhysicsWorld::boxOverlap(Vec2 center, Vec2 size, float rotationRadians) {
  if (!isFinite(center) || !isFinite(size) || !std::isfinite(rotationRadians)) {
    logWarning("physics: box query with non-finite values");
    return {};
  }
  syncShapes();
  b2PolygonShape box;
  // SetAsBox takes half extents, and a negative size counts as its absolute value: (-4, 2) gives
  // halves 2 and 1.
  box.SetAsBox(std::abs(size.x) / 2, std::abs(size.y) / 2);
  box.m_radius = 0;  // exact edges, no collision skin
  b2Transform xf(toB2(center), b2Rot(rotationRadians));
  b2AABB aabb;
  box.ComputeAABB(&aabb, xf, 0);
  FixtureCollector collector;
  world_->QueryAABB(&collector, aabb);
  std::vector<std::uint32_t> hits;
  for (b2Fixture* fixture : collector.found) {
    // The bounds of a turned box also cover its empty corners, so candidates there are dropped
    // here.
    if (b2TestOverlap(&box, 0, fixture->GetShape(), 0, xf, fixture->GetBody()->GetTransform())) {
      hits.push_back(slotOf(fixture));
    }
  }
  return ownersBySerial(std::move(hits));
}

void PhysicsWorld::step(float dt) {
  // Shapes must be current before the step, or contacts would be judged on old placements.
  syncShapes();
  world_->Step(std::isfinite(dt) ? std::max(dt, 0.0f) : 0.0f, kVelocityIterations,
               kPositionIterations);

  // Contacts are read back after the step instead of through a listener, so no game code ever
  // runs while Box2D is locked, and a fixture rebuilt under a resting body is no new entry.
  std::set<PairKey> now;
  auto addPair = [&](std::uint32_t bodySide, std::uint32_t other) {
    const ColliderSlot& attached = colliders_[bodySide];
    // Only a side attached to a body makes a pair; two free colliders make none.
    if (attached.body == BodyHandle{}) return;
    now.insert({pairHalf(attached.body.index, attached.body.generation),
                pairHalf(other, colliders_[other].generation)});
  };
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists contacts whose bounds overlap while the shapes do not.
    if (!contact->IsTouching()) continue;
    std::uint32_t a = slotOf(contact->GetFixtureA());
    std::uint32_t b = slotOf(contact->GetFixtureB());
    // All fixtures are sensors to Box2D, so the game's own trigger flag is checked here.
    if (!colliders_[a].isTrigger && !colliders_[b].isTrigger) continue;
    // Tried from both sides: when both colliders have bodies, each body gets its own event.
    addPair(a, b);
    addPair(b, a);
  }

  newContacts_.clear();
  for (const PairKey& pair : now) {
    // The keys include generations, so a collider that took over a removed one's slot counts as
    // new even if the old one was touching.
    if (touching_.contains(pair)) continue;
    auto bodyIndex = static_cast<std::uint32_t>(pair.first >> 32);
    auto colliderIndex = static_cast<std::uint32_t>(pair.second >> 32);
    const BodySlot& body = bodies_[bodyIndex];
    const ColliderSlot& collider = colliders_[colliderIndex];
    newContacts_.push_back({{bodyIndex, body.generation},
                            body.owner,
                            {colliderIndex, collider.generation},
                            collider.owner});
  }
  // The set is ordered by slot index, which reuse makes arbitrary; serials give creation order, by
  // body first and then by collider.
  std::sort(newContacts_.begin(), newContacts_.end(),
            [this](const ContactEvent& x, const ContactEvent& y) {
              std::uint64_t bx = bodies_[x.body.index].serial, by = bodies_[y.body.index].serial;
              if (bx != by) return bx < by;
              return colliders_[x.collider.index].serial < colliders_[y.collider.index].serial;
            });
  // Replaced as a whole, so a pair that has parted is forgotten and will be reported when it
  // touches again.
  touching_ = std::move(now);
}

// --- slots -----------------------------------------------------------------------------------

PhysicsWorld::ColliderSlot* PhysicsWorld::find(ColliderHandle handle) {
  return const_cast<ColliderSlot*>(std::as_const(*this).find(handle));
}

// Null for an index out of range, a freed slot or an old generation. The default handle {0, 0}
// fails even when slot 0 is live, since generations start at 1.
const PhysicsWorld::ColliderSlot* PhysicsWorld::find(ColliderHandle handle) const {
  if (handle.index >= colliders_.size()) return nullptr;
  const ColliderSlot& slot = colliders_[handle.index];
  return slot.live && slot.generation == handle.generation ? &slot : nullptr;
}

PhysicsWorld::BodySlot* PhysicsWorld::find(BodyHandle handle) {
  return const_cast<BodySlot*>(std::as_const(*this).find(handle));
}

const PhysicsWorld::BodySlot* PhysicsWorld::find(BodyHandle handle) const {
  if (handle.index >= bodies_.size()) return nullptr;
  const BodySlot& slot = bodies_[handle.index];
  return slot.live && slot.generation == handle.generation ? &slot : nullptr;
}

void PhysicsWorld::removeCollider(std::uint32_t index) {
  ColliderSlot& slot = colliders_[index];
  // Copied before the generation changes, because forgetInEvents must match the handle the events
  // hold.
  ColliderHandle handle{index, slot.generation};
  // Must come before DestroyBody, which frees the fixture along with the carrier. The dirty flag
  // is left alone: a queued index stays queued, and syncShapes skips it unless the slot is live
  // again.
  destroyFixture(slot);
  if (slot.ownBody) world_->DestroyBody(slot.ownBody);
  slot.ownBody = nullptr;
  slot.owner = nullptr;
  slot.body = {};
  slot.live = false;
  slot.generation = nextGeneration(slot.generation);
  freeColliders_.push_back(index);
  forgetInEvents(handle, {});
}

// A default handle stands for nothing to forget, so each caller passes one for the kind it is not
// removing.
void PhysicsWorld::forgetInEvents(ColliderHandle collider, BodyHandle body) {
  // In place, never resized: the caller may be looping over these events right now.
  for (ContactEvent& event : newContacts_) {
    if (collider != ColliderHandle{} && event.collider == collider) event.colliderOwner = nullptr;
    if (body != BodyHandle{} && event.body == body) event.bodyOwner = nullptr;
  }
}

std::vector<void*> PhysicsWorld::ownersBySerial(std::vector<std::uint32_t> indices) const {
  std::sort(indices.begin(), indices.end(), [this](std::uint32_t a, std::uint32_t b) {
    return colliders_[a].serial < colliders_[b].serial;
  });
  std::vector<void*> owners;
  owners.reserve(indices.size());
  for (std::uint32_t index : indices) owners.push_back(colliders_[index].owner);
  return owners;
}

// --- fixtures --------------------------------------------------------------------------------

void PhysicsWorld::markDirty(std::uint32_t index) {
  ColliderSlot& slot = colliders_[index];
  // Keeps each index in the queue at most once between syncs.
  if (slot.dirty) return;
  slot.dirty = true;
  dirty_.push_back(index);
}

// Brings Box2D in line with the slots changed since the last sync; pointQuery, boxOverlap and step
// call it first.
void PhysicsWorld::syncShapes() {
  for (std::uint32_t index : dirty_) {
    ColliderSlot& slot = colliders_[index];
    if (!slot.dirty) continue;
    slot.dirty = false;
    if (!slot.live) continue;
    if (slot.ownBody)
      slot.ownBody->SetTransform(toB2(slot.placement.position), slot.placement.rotation);
    BuiltShape wanted = wantedShape(slot);
    // Moving or turning a free collider changes only its carrier's transform, so its fixture is
    // rebuilt only when scale, size, offset or the enabled state alter the shape.
    if (wanted != slot.built) buildFixture(index, wanted);
  }
  dirty_.clear();
}

PhysicsWorld::BuiltShape PhysicsWorld::wantedShape(const ColliderSlot& slot) const {
  const Placement& p = slot.placement;
  BuiltShape shape;
  // Scaled before any rotation, so the offset stretches along the node's own axes and a negative
  // scale mirrors it.
  Vec2 scaledOffset = slot.offset.scaled(p.scale);
  if (slot.ownBody) {
    // The carrier body holds position and rotation; the shape keeps only the scaled offset.
    shape.center = scaledOffset;
  } else {
    const Placement& carrier = bodies_[slot.body.index].placement;
    // Finds the centre in the world, then undoes the body's placement. With the body at (10, 5)
    // turned 90 degrees and an unoffset collider at (10, 7), the difference (0, 2) becomes (2, 0).
    Vec2 worldCenter = p.position + rotate(scaledOffset, p.rotation);
    shape.center = rotate(worldCenter - carrier.position, -carrier.rotation);
    shape.angle = p.rotation - carrier.rotation;
  }
  if (slot.kind == ShapeKind::circle) {
    // A circle cannot stretch; like the common engines it takes the larger axis.
    float radius = slot.size.x * std::max(std::abs(p.scale.x), std::abs(p.scale.y));
    shape.extent = {radius, 0};
    // Turning a circle changes nothing, so a fixed angle avoids rebuilds.
    shape.angle = 0;
    shape.exists = radius > kMinExtent;
  } else {
    // Half extents, with mirroring removed: size (4, 2) at scale (-0.5, 3) gives (1, 3).
    shape.extent = {std::abs(slot.size.x * p.scale.x) / 2, std::abs(slot.size.y * p.scale.y) / 2};
    shape.exists = shape.extent.x > kMinExtent && shape.extent.y > kMinExtent;
  }
  // Disabled and empty colliders are treated alike: they simply have no fixture.
  shape.exists = shape.exists && slot.enabled;
  return shape;
}

void PhysicsWorld::buildFixture(std::uint32_t index, const BuiltShape& shape) {
  ColliderSlot& slot = colliders_[index];
  destroyFixture(slot);
  // Set after destroyFixture, which clears it, and before the early return, so an absent shape is
  // remembered and not tried again on each sync.
  slot.built = shape;
  if (!shape.exists) return;
  b2Body* carrier = slot.ownBody ? slot.ownBody : bodies_[slot.body.index].body;

  // These may live on the stack because CreateFixture copies the shape.
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (slot.kind == ShapeKind::circle) {
    circle.m_p = toB2(shape.center);
    circle.m_radius = shape.extent.x;
    def.shape = &circle;
  } else {
    box.SetAsBox(shape.extent.x, shape.extent.y, toB2(shape.center), shape.angle);
    box.m_radius = 0;  // exact edges, no collision skin
    def.shape = &box;
  }
  // Every fixture is a sensor: Box2D reports overlaps, the scene decides where things are.
  def.isSensor = true;
  // The slot index and not a pointer, since colliders_ may move its slots when it grows.
  def.userData.pointer = index;
  slot.fixture = carrier->CreateFixture(&def);
}

void PhysicsWorld::destroyFixture(ColliderSlot& slot) {
  if (!slot.fixture) return;
  slot.fixture->GetBody()->DestroyFixture(slot.fixture);
  slot.fixture = nullptr;
  // With the fixture gone, the record must say so, or an equal wanted shape would be skipped as
  // already built.
  slot.built = {};
}

}  // namespace eng
