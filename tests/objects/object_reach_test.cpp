// SPDX-License-Identifier: GPL-3.0-or-later
// Reaching space objects: the owner lookup from a node, pokes, rocket contacts, and the pause
// that freezes the whole set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/space_object.h"
#include "tests/objects/objects_scene.h"

namespace objects_test {

PLOMET_COMPONENT(testDrifter);
PLOMET_COMPONENT(standInRocket);

namespace {

struct LookupCase {
  const char* name;
  const char* ownerPath;  // the node that gets the space object
  int depth;              // how many nodes below the owner the search starts
  bool found;
};

class OwnerLookupTest : public testing::TestWithParam<LookupCase> {};

// The starting node counts as one of the ten: with depth 9 the owner is the tenth node looked at
// and is found, with depth 10 it is one too far. "Spawner" is a root of the scene, so an object
// there is not found even from the node itself.
TEST_P(OwnerLookupTest, WalksUpAtMostTenNodesAndNeverSearchesARoot) {
  const LookupCase& c = GetParam();
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  eng::Node* owner = s.find(c.ownerPath);
  auto* object = owner->addComponent<SpaceObject>();
  eng::Node* g = owner;
  for (int i = 0; i < c.depth; ++i) g = g->createChild("Part" + std::to_string(i));
  EXPECT_EQ(SpaceObject::owning(g), c.found ? object : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, OwnerLookupTest,
    testing::Values(LookupCase{"OnTheNodeItself", "Canvas/Objects", 0, true},
                    LookupCase{"NineLevelsUp", "Canvas/Objects", 9, true},
                    LookupCase{"TenLevelsUp", "Canvas/Objects", 10, false},
                    LookupCase{"OnARoot", "Spawner", 0, false},
                    LookupCase{"OnARootAbove", "Spawner", 1, false}),
    [](const testing::TestParamInfo<LookupCase>& i) { return std::string(i.param.name); });

TEST(OwnerLookup, NoNodeNoOwner) { EXPECT_EQ(SpaceObject::owning(nullptr), nullptr); }

// `heard` is the exact log in order, while `poked` says whether the drifter is returned. They
// differ for an object that ignores touches: it logs "passed" but the poke returns null.
struct PokeCase {
  const char* name;
  eng::Vec2 point;
  std::vector<std::string> heard;
  bool poked;
};

class PokeTest : public testing::TestWithParam<PokeCase> {};

TEST_P(PokeTest, APokeReachesTheObjectUnderTheFinger) {
  const PokeCase& c = GetParam();
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  auto* drifter = static_cast<testDrifter*>(s.spawner->makeOne(1, -1, {200, 0}, false));
  // Stopped, so the drifter is still at (200, 0) when the poke comes.
  drifter->speed = {};
  SpaceObject* shy = s.spawner->makeOne(1, -1, {-200, 0}, false);
  shy->ignoresTouches = true;
  s.core.frames(1);
  drifterLog().clear();
  SpaceObject* poked = ObjectReach::pokeAt(c.point);
  EXPECT_EQ(poked, c.poked ? drifter : nullptr);
  EXPECT_EQ(drifterLog(), c.heard);
}

// The body is hit 5 units off its centre, and a poke on the tip reports the tip's collider but
// returns the drifter above it. (-1500, 300) is the meteor, which has a collider but no space
// object.
INSTANTIATE_TEST_SUITE_P(
    Points, PokeTest,
    testing::Values(PokeCase{"Body", {205, 5}, {"touch:Drifter"}, true},
                    PokeCase{"PartTwoLevelsDown", {200, 62}, {"touch:Tip"}, true},
                    PokeCase{"RefusesTouchesYetHearsThem", {-200, 0}, {"passed:Drifter"}, false},
                    PokeCase{"ColliderWithoutOwner", {-1500, 300}, {}, false},
                    PokeCase{"EmptySpace", {0, 500}, {}, false}),
    [](const testing::TestParamInfo<PokeCase>& i) { return std::string(i.param.name); });

TEST(RocketContact, TheRocketHitsTheObjectItEntersOnce) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  auto* drifter = static_cast<testDrifter*>(s.spawner->makeOne(1, -1, {300, -100}, false));
  drifter->speed = {};
  s.core.frames(2);
  drifterLog().clear();
  eng::Node* rocket = s.find("Canvas/Rocket");
  // The centres are now 10 apart and stay so for three frames, yet just one hit may be logged. It
  // carries the rocket's position, not the drifter's, and the speed of 250 from the scene.
  rocket->setAnchoredPosition({310, -100});
  s.core.frames(3);
  EXPECT_EQ(drifterLog(), std::vector<std::string>{"hit:Drifter@310,-100/250"});

  // Onto the meteor: hitBy returns false there, so the rocket notes it as ownerless and the
  // drifter's log does not grow.
  rocket->setAnchoredPosition({-1500, 300});
  s.core.frames(2);
  EXPECT_EQ(rocket->getComponent<standInRocket>()->ownerless, std::vector<std::string>{"Meteor"});
  EXPECT_EQ(drifterLog().size(), 1u);
}

TEST(SpawnerPause, APausedSetFreezesMidMotionAndResumes) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  s.spawner->makeOne(1, -1, {0, 0}, false);
  s.spawner->makeOne(1, -1, {0, 100}, true);
  const eng::Vec2 scroll{-5, 0};  // each frame: +5 from the scroll, +1 of its own
  for (int i = 0; i < 5; ++i) s.step(scroll);
  // Reads the live list each time, so comparing two results also shows that no object came or
  // went.
  auto positions = [&] {
    std::vector<float> xs;
    for (SpaceObject* o : s.spawner->objects) xs.push_back(o->node()->anchoredPosition().x);
    return xs;
  };
  const std::vector<float> moving = positions();
  // Five frames of 5 + 1 make 30.
  EXPECT_NEAR(moving[0], 30, 1e-3f);

  // The steps below still pass the scroll, so the pause must stop both it and the objects' own
  // motion.
  s.spawner->setRunning(false);
  for (int i = 0; i < 5; ++i) s.step(scroll);
  EXPECT_EQ(positions(), moving);
  for (SpaceObject* o : s.spawner->objects) EXPECT_FALSE(o->isRunning());

  s.spawner->setRunning(true);
  for (int i = 0; i < 5; ++i) s.step(scroll);
  for (SpaceObject* o : s.spawner->objects) EXPECT_TRUE(o->isRunning());
  EXPECT_NEAR(positions()[0], 60, 1e-3f) << "carries on from where it stopped";
  EXPECT_NEAR(positions()[1], 60, 1e-3f);
}

}  // namespace
}  // namespace objects_test
