// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
namespace {

// Checks a 2D collision world from outside, through its public calls only: shapes are added,
// placed and then looked up by point or box, or stepped to collect contact events. Two
// table-driven suites put one collider in a fresh world and compare the owner pointers a query
// returns with the expected list. A fixture with one body, its trigger and a separate collider
// covers when contacts are reported; there a change to the world shows up after the next step. The
// remaining tests cover result order, resizing, bodies carrying colliders, and calls made with
// handles whose object is gone.
constexpr float kQuarterTurn = kPi / 2;
constexpr float kEighthTurn = kPi / 4;

// Distinct addresses to hand out as owners.
struct Owners {
  // Only the addresses of these bytes matter, never their contents. The index must be 0 to 3, and
  // the pointers are good for comparing only while this object lives.
  char tag[4] = {};
  void* operator[](int i) { return &tag[i]; }
};

// One collider placed in the world.
struct ColliderSetup {
  bool isBox;
  Vec2 size;  // circle: radius in x
  Vec2 offset;
  Vec2 position;
  float rotation;
  Vec2 scale;
};

// Size and offset are given at creation in the collider's own units; position, rotation and scale
// come afterwards through setPlacement, so a case exercises how the two combine.
ColliderHandle addPlaced(PhysicsWorld& world, const ColliderSetup& c, void* owner,
                         bool isTrigger = false) {
  ColliderHandle h = c.isBox ? world.addBox(c.size, c.offset, isTrigger, owner)
                             : world.addCircle(c.size.x, c.offset, isTrigger, owner);
  world.setPlacement(h, c.position, c.rotation, c.scale);
  return h;
}

struct PointCase {
  std::string name;
  ColliderSetup collider;
  Vec2 point;
  bool found;
};

class PointQueryTest : public testing::TestWithParam<PointCase> {};

// Comparing whole vectors checks more than a hit: a miss must give an empty list, and a hit must
// give the owner exactly once.
TEST_P(PointQueryTest, FindsExactlyTheCollidersContainingThePoint) {
  const PointCase& c = GetParam();
  PhysicsWorld world;
  Owners owners;
  addPlaced(world, c.collider, owners[0]);
  std::vector<void*> expected;
  if (c.found) expected.push_back(owners[0]);
  EXPECT_EQ(world.pointQuery(c.point), expected);
}

// Turned by 45 degrees, the 2 x 2 box has its tips at the square root of 2, about 1.414, on the
// axes. So (1.35, 0) is in and (1.5, 0) is out, while (0.9, 0.9), which the upright box would
// hold, is out because 0.9 + 0.9 exceeds 1.414.
const ColliderSetup kDiamond{true, {2, 2}, {}, {}, kEighthTurn, {1, 1}};
const ColliderSetup kWideBox{true, {2, 2}, {}, {}, 0, {3, 1}};
// Scale applies before rotation: the half width of 3 ends up along y, so (0, 2.9) is in and (2.9,
// 0) is out.
const ColliderSetup kWideBoxTurned{true, {2, 2}, {}, {}, kQuarterTurn, {3, 1}};
// A circle stays round under uneven scale and takes the larger factor: radius 1 x 2 = 2, even
// along y where the scale is 0.5.
const ColliderSetup kSquashedCircle{false, {1, 0}, {}, {}, 0, {2, 0.5f}};
// The offset (1, 0) is doubled to (2, 0), turned to (0, 2) and added to the position, giving a
// centre of (10, 12) and a radius of 2. The point (10, 13.9) is 1.9 away; (12, 10), where the
// centre would be without the turn, is about 2.83 away.
const ColliderSetup kOffsetCircle{false, {1, 0}, {1, 0}, {10, 10}, kQuarterTurn, {2, 2}};
// Scaling moves the centre to x = 2 and widens the box to 2, so it spans 1 to 3. Were the offset
// left unscaled, the span would be 0 to 2 and 0.9 would wrongly be found.
const ColliderSetup kOffsetBox{true, {1, 1}, {1, 0}, {}, 0, {2, 1}};
// A negative scale flips the offset to the other side but keeps a usable size: the box spans x
// from -1.5 to -0.5.
const ColliderSetup kMirroredBox{true, {1, 1}, {1, 0}, {}, 0, {-1, 1}};
// A collider with no width contains nothing, not even the point at its own centre.
const ColliderSetup kVanishedBox{true, {2, 2}, {}, {}, 0, {0, 1}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, PointQueryTest,
    testing::Values(
        PointCase{"DiamondTipInside", kDiamond, {1.35f, 0}, true},
        PointCase{"DiamondTipOutside", kDiamond, {1.5f, 0}, false},
        PointCase{"DiamondMissesUnturnedCorner", kDiamond, {0.9f, 0.9f}, false},
        PointCase{"StretchedBoxInsideAlongX", kWideBox, {2.9f, 0}, true},
        PointCase{"StretchedBoxOutsideAlongY", kWideBox, {0, 1.1f}, false},
        PointCase{"StretchedTurnedBoxInsideAlongY", kWideBoxTurned, {0, 2.9f}, true},
        PointCase{"StretchedTurnedBoxOutsideAlongX", kWideBoxTurned, {2.9f, 0}, false},
        PointCase{"CircleTakesLargerAxisInside", kSquashedCircle, {0, 1.9f}, true},
        PointCase{"CircleTakesLargerAxisOutside", kSquashedCircle, {0, 2.1f}, false},
        PointCase{"OffsetTurnsAndScalesWithNodeInside", kOffsetCircle, {10, 13.9f}, true},
        PointCase{"OffsetTurnsAndScalesWithNodeOutside", kOffsetCircle, {12, 10}, false},
        PointCase{"OffsetScaledInside", kOffsetBox, {1.1f, 0}, true},
        PointCase{"OffsetScaledOutside", kOffsetBox, {0.9f, 0}, false},
        PointCase{"MirroredOffsetInside", kMirroredBox, {-1, 0}, true},
        PointCase{"MirroredOffsetOutside", kMirroredBox, {1, 0}, false},
        PointCase{"ZeroScaleIsEmpty", kVanishedBox, {0, 0}, false}),
    [](const testing::TestParamInfo<PointCase>& info) { return info.param.name; });

// The center, size and rotation here describe the query box; the collider carries its own
// placement. Size is the full width and height, not half of it.
struct BoxCase {
  std::string name;
  ColliderSetup collider;
  Vec2 center, size;
  float rotation;
  bool found;
};

class BoxOverlapTest : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxOverlapTest, FindsExactlyTheOverlappingShapes) {
  const BoxCase& c = GetParam();
  PhysicsWorld world;
  Owners owners;
  addPlaced(world, c.collider, owners[0]);
  std::vector<void*> expected;
  if (c.found) expected.push_back(owners[0]);
  EXPECT_EQ(world.boxOverlap(c.center, c.size, c.rotation), expected);
}

// Against a 1 x 1 query at (1.2, 1.2) the nearest corner is (0.7, 0.7), about 0.99 from the centre
// and so touching. At (1.3, 1.3) the corner is (0.8, 0.8), about 1.13 away, and misses.
const ColliderSetup kUnitCircle{false, {1, 0}, {}, {}, 0, {1, 1}};
// The scale of 4 gives a half width of 2, which reaches the query starting at x = 1.7; unscaled,
// the box would end at 0.5.
const ColliderSetup kLongBox{true, {1, 1}, {}, {}, 0, {4, 1}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, BoxOverlapTest,
    testing::Values(
        // The circle's bounding square reaches (1, 1); only the round edge counts.
        BoxCase{"CircleCornerRegionTouched", kUnitCircle, {1.2f, 1.2f}, {1, 1}, 0, true},
        BoxCase{"CircleCornerRegionMissed", kUnitCircle, {1.3f, 1.3f}, {1, 1}, 0, false},
        BoxCase{"TurnedQueryMissesCircle", kUnitCircle, {1.2f, 0}, {10, 0.2f}, kQuarterTurn, false},
        BoxCase{
            "TurnedQueryTouchesCircle", kUnitCircle, {0.95f, 0}, {10, 0.2f}, kQuarterTurn, true},
        BoxCase{"DiamondEdgeTouched", kDiamond, {1.2f, 1.2f}, {1, 1}, 0, true},
        BoxCase{"DiamondEdgeMissed", kDiamond, {1.3f, 1.3f}, {1, 1}, 0, false},
        BoxCase{"StretchedColliderReached", kLongBox, {1.8f, 0}, {0.2f, 0.2f}, 0, true},
        BoxCase{"StretchedColliderMissed", kLongBox, {0, 0.7f}, {0.2f, 0.2f}, 0, false},
        BoxCase{"QueryInsideCollider", kLongBox, {0, 0}, {0.1f, 0.1f}, 0, true}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST(PhysicsWorldQuery, ReturnsOverlapsOldestFirstAndSkipsDisabledColliders) {
  PhysicsWorld world;
  Owners owners;
  // Added before the solid circle, so its owner must come first in the results. Neither of the two
  // is placed, which leaves them at the origin, and queries return triggers as well as solid
  // colliders.
  ColliderHandle trigger = world.addBox({4, 4}, {}, true, owners[0]);
  ColliderHandle solid = world.addCircle(1, {}, false, owners[1]);
  ColliderHandle far = world.addCircle(1, {}, false, owners[2]);
  world.setPlacement(far, {20, 0}, 0, {1, 1});
  std::vector<void*> both{owners[0], owners[1]};
  EXPECT_EQ(world.pointQuery({0.5f, 0}), both);
  EXPECT_EQ(world.boxOverlap({0, 0}, {1, 1}, 0), both);

  world.setEnabled(solid, false);
  EXPECT_EQ(world.pointQuery({0.5f, 0}), std::vector<void*>{owners[0]});
  EXPECT_EQ(world.boxOverlap({0, 0}, {1, 1}, 0), std::vector<void*>{owners[0]});
  world.setEnabled(solid, true);
  world.setEnabled(trigger, false);
  EXPECT_EQ(world.pointQuery({0.5f, 0}), std::vector<void*>{owners[1]});
}

TEST(PhysicsWorldQuery, ResizedCollidersAreFoundAtTheirNewSize) {
  PhysicsWorld world;
  Owners owners;
  ColliderHandle circle = world.addCircle(1, {}, false, owners[0]);
  ColliderHandle box = world.addBox({1, 1}, {}, false, owners[1]);
  world.setPlacement(box, {10, 0}, 0, {1, 1});
  world.setCircleRadius(circle, 3);
  world.setBoxSize(box, {6, 1});
  // Each point lies outside the original shape and inside the new one: the circle grows from
  // radius 1 to 3, and the box from 9.5..10.5 to 7..13 along x.
  EXPECT_EQ(world.pointQuery({2.5f, 0}), std::vector<void*>{owners[0]});
  EXPECT_EQ(world.pointQuery({12.5f, 0}), std::vector<void*>{owners[1]});
}

TEST(PhysicsWorldQuery, BodyCollidersFollowTheBodyAndLeaveWithIt) {
  PhysicsWorld world;
  Owners owners;
  BodyHandle rocket = world.addBody(owners[0]);
  ColliderHandle nose = world.addBox({1, 1}, {0, 2}, true, owners[1], rocket);
  world.setBodyPlacement(rocket, {5, 5}, kQuarterTurn);
  // A collider's placement is given in world terms and set separately from its body's, so both
  // calls are needed when a body moves.
  world.setPlacement(nose, {5, 5}, kQuarterTurn, {1, 1});
  // The nose offset (0, 2) turned a quarter to the left points along -x.
  EXPECT_EQ(world.pointQuery({3, 5}), std::vector<void*>{owners[1]});
  // This is where the nose would be if its offset were not turned.
  EXPECT_TRUE(world.pointQuery({5, 7}).empty());

  world.setBodySimulated(rocket, false);
  EXPECT_TRUE(world.pointQuery({3, 5}).empty());
}

// A rocket body with one trigger circle at the origin, and one plain collider far away.
class PhysicsContactTest : public testing::Test {
 protected:
  PhysicsContactTest() {
    rocket = world.addBody(owners[0]);
    trigger = world.addCircle(1, {}, true, owners[1], rocket);
    planet = world.addCircle(1, {}, false, owners[2]);
    movePlanet({10, 0});
  }
  void movePlanet(Vec2 to, Vec2 scale = {1, 1}) { world.setPlacement(planet, to, 0, scale); }
  // Returns a copy, so a test can keep the events past later steps and removals.
  std::vector<ContactEvent> stepped() {
    world.step(1.0f / 60);
    return world.newContacts();
  }
  // Matches both handles and owners, and needs exactly one event, so a duplicate fails too.
  bool reportsPlanetOnce(const std::vector<ContactEvent>& events) {
    return events.size() == 1 && events[0].bodyOwner == owners[0] &&
           events[0].colliderOwner == owners[2] && events[0].body == rocket &&
           events[0].collider == planet;
  }

  PhysicsWorld world;
  Owners owners;
  BodyHandle rocket;
  ColliderHandle trigger, planet;
};

TEST_F(PhysicsContactTest, ReportsOncePerEntryOfAMovingColliderIntoAStillBody) {
  for (int frame = 0; frame < 60; ++frame) EXPECT_TRUE(stepped().empty());  // long enough to doze
  // Both radii are 1, so the shapes touch below a distance of 2. At 1.5 the planet has entered;
  // the loop then keeps it at 1.5, 1.4 and 1.3, which is one continuing contact. Leaving gives no
  // event but makes the next approach count as new.
  movePlanet({1.5f, 0});
  EXPECT_TRUE(reportsPlanetOnce(stepped()));
  for (int frame = 0; frame < 3; ++frame) {
    movePlanet({1.5f - 0.1f * frame, 0});
    EXPECT_TRUE(stepped().empty()) << "frame " << frame;
  }
  movePlanet({10, 0});
  EXPECT_TRUE(stepped().empty());
  movePlanet({0, 1.5f});
  EXPECT_TRUE(reportsPlanetOnce(stepped()));
}

TEST_F(PhysicsContactTest, ReportsWhenTheBodyMovesOntoACollider) {
  world.setBodyPlacement(rocket, {9, 0}, 0);
  world.setPlacement(trigger, {9, 0}, 0, {1, 1});
  EXPECT_TRUE(reportsPlanetOnce(stepped()));
  EXPECT_TRUE(stepped().empty());
}

TEST_F(PhysicsContactTest, EnablingAColliderOnTheBodyCountsAsAnEntry) {
  world.setEnabled(planet, false);
  movePlanet({0.5f, 0});
  EXPECT_TRUE(stepped().empty());
  world.setEnabled(planet, true);
  EXPECT_TRUE(reportsPlanetOnce(stepped()));
  world.setEnabled(planet, false);
  EXPECT_TRUE(stepped().empty());
  world.setEnabled(planet, true);
  EXPECT_TRUE(reportsPlanetOnce(stepped()));
}

TEST_F(PhysicsContactTest, ColliderGrowingAroundTheBodyIsNoNewEntry) {
  movePlanet({1.5f, 0});
  EXPECT_TRUE(reportsPlanetOnce(stepped()));
  for (float scale : {1.2f, 1.5f, 1.1f}) {
    // The circle follows the larger factor, so its radius becomes 1.2, 1.5 and 1.1. With the
    // trigger's radius of 1 added, the reach stays above the distance of 1.5 and the contact never
    // breaks.
    movePlanet({1.5f, 0}, {scale, scale * 0.5f});
    EXPECT_TRUE(stepped().empty()) << "scale " << scale;
  }
}

TEST_F(PhysicsContactTest, BodyOutOfTheSimulationTouchesNothing) {
  world.setBodySimulated(rocket, false);
  movePlanet({0.5f, 0});
  EXPECT_TRUE(stepped().empty());
  EXPECT_TRUE(stepped().empty());
  // Nothing has moved since the last step; returning to the simulation is itself the entry.
  world.setBodySimulated(rocket, true);
  EXPECT_TRUE(reportsPlanetOnce(stepped()));
}

TEST_F(PhysicsContactTest, PairsWithoutATriggerReportNothing) {
  // With the trigger disabled, only this solid circle is left on the body, and solid against solid
  // gives no event.
  ColliderHandle hull = world.addCircle(1, {}, false, owners[3], rocket);
  world.setEnabled(trigger, false);
  movePlanet({0.5f, 0});
  EXPECT_TRUE(stepped().empty());
  // A trigger collider does report against the body's plain collider.
  world.remove(planet);
  ColliderHandle cloud = world.addCircle(1, {}, true, owners[2]);
  world.setPlacement(cloud, {0.5f, 0}, 0, {1, 1});
  std::vector<ContactEvent> events = stepped();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].collider, cloud);
  EXPECT_TRUE(world.isValid(hull));
}

TEST_F(PhysicsContactTest, BodyWithTwoTouchingCollidersReportsThePairOnce) {
  // The planet now overlaps two triggers of one body. Contacts count per body and collider, not
  // per pair of shapes.
  world.addBox({2, 2}, {}, true, owners[3], rocket);
  movePlanet({0.5f, 0});
  EXPECT_TRUE(reportsPlanetOnce(stepped()));
}

TEST_F(PhysicsContactTest, RemovingWhileHandlingEventsBlanksTheirOwners) {
  ColliderHandle moon = world.addCircle(1, {}, false, owners[3]);
  world.setPlacement(moon, {0, 0.5f}, 0, {1, 1});
  movePlanet({0.5f, 0});
  world.step(1.0f / 60);
  // Bound by reference on purpose: a copy, as stepped() makes, would not show the owner being
  // blanked. Removal must leave the list's length alone, since the loop below is still walking it.
  const std::vector<ContactEvent>& events = world.newContacts();
  ASSERT_EQ(events.size(), 2u);
  std::vector<void*> seen;
  for (const ContactEvent& event : events) {
    seen.push_back(event.colliderOwner);
    // The first pass records the planet's owner and removes the moon, so the second event reads
    // null. The second removal uses a stale handle and does nothing.
    world.remove(moon);  // the first handler destroys the other object
  }
  EXPECT_EQ(seen, (std::vector<void*>{owners[2], nullptr}));
}

TEST(PhysicsWorldHandles, StaleAndDefaultHandlesAreHarmless) {
  PhysicsWorld world;
  Owners owners;
  ColliderHandle first = world.addCircle(1, {}, false, owners[0]);
  ColliderHandle middle = world.addCircle(1, {}, false, owners[1]);
  ColliderHandle last = world.addCircle(1, {}, false, owners[2]);
  world.setPlacement(last, {5, 0}, 0, {1, 1});
  world.remove(middle);
  EXPECT_TRUE(world.isValid(first));
  EXPECT_TRUE(world.isValid(last));
  EXPECT_FALSE(world.isValid(middle));
  EXPECT_EQ(world.pointQuery({5, 0}), std::vector<void*>{owners[2]});

  // The freed slot is reused; the stale handle must not reach the newcomer.
  ColliderHandle newcomer = world.addCircle(1, {}, false, owners[3]);
  world.setPlacement(middle, {50, 0}, 0, {1, 1});
  world.setEnabled(middle, false);
  // If this reached the newcomer, its radius would drop to zero and the query at the origin below
  // would lose owners[3].
  world.setCircleRadius(middle, 0);
  world.remove(middle);
  EXPECT_TRUE(world.isValid(newcomer));
  EXPECT_EQ(world.pointQuery({0, 0}), (std::vector<void*>{owners[0], owners[3]}));

  for (ColliderHandle none : {ColliderHandle{}, ColliderHandle{999, 1}}) {
    world.setPlacement(none, {0, 0}, 0, {1, 1});
    world.setEnabled(none, true);
    world.remove(none);
    EXPECT_FALSE(world.isValid(none));
  }
  // A placement containing NaN is ignored whole, so the circle stays where it was and is still
  // found.
  world.setPlacement(first, {0, 0}, 0, {NAN, 1});
  EXPECT_EQ(world.pointQuery({0, 0}), (std::vector<void*>{owners[0], owners[3]}));
  EXPECT_TRUE(world.pointQuery({NAN, 0}).empty());
}

TEST(PhysicsWorldHandles, RemovedBodyTakesItsCollidersAndRefusesNewOnes) {
  PhysicsWorld world;
  Owners owners;
  BodyHandle rocket = world.addBody(owners[0]);
  ColliderHandle trigger = world.addCircle(1, {}, true, owners[1], rocket);
  world.remove(rocket);
  EXPECT_FALSE(world.isValid(rocket));
  EXPECT_FALSE(world.isValid(trigger));
  EXPECT_TRUE(world.pointQuery({0, 0}).empty());

  world.setBodyPlacement(rocket, {1, 1}, 0);
  world.setBodySimulated(rocket, true);
  world.remove(rocket);
  // Adding to a removed body yields an invalid handle rather than a collider standing on its own.
  EXPECT_FALSE(world.isValid(world.addCircle(1, {}, true, owners[2], rocket)));
  world.step(1.0f / 60);
  EXPECT_TRUE(world.newContacts().empty());
}

}  // namespace
}  // namespace eng
