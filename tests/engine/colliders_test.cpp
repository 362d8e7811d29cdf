// SPDX-License-Identifier: GPL-3.0-or-later
// Colliders from scene files: they follow their node through moved, turned and scaled parents,
// leave the world with their node, and a body's colliders stay findable without the body.

#include "engine/physics/colliders.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/physics_queries.h"
#include "engine/physics/trigger_body.h"
#include "engine/scene/node.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Parent at the origin; its child sits 2 to the right with a 1 x 1 box offset 1 up and a
// radius-0.5 circle on a second child 2 to the left.
const json kTree = json::parse(R"([
  {"name": "Parent", "children": [
    {"name": "Box", "pos": [2, 0], "components": [{"type": "BoxCollider", "size": [1, 1], "offset": [0, 1]}]},
    {"name": "Ball", "pos": [-2, 0], "components": [{"type": "CircleCollider", "radius": 0.5}]}
  ]}
])");

std::vector<std::string> namesAt(Vec2 point) {
  std::vector<std::string> names;
  for (Collider* c : overlapPoint(point)) names.push_back(c->node()->name());
  return names;
}

using Names = std::vector<std::string>;

struct FollowCase {
  std::string name;
  std::function<void(Node& parent)> change;
  Vec2 boxPoint;   // where the box is after the change
  Vec2 ballPoint;  // where the ball is after the change
};

class ColliderFollowTest : public testing::TestWithParam<FollowCase> {};

TEST_P(ColliderFollowTest, QueriesFindTheNodeWhereItIsNow) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(kTree));
  h.frames(1);
  ASSERT_EQ(namesAt({2, 1}), Names{"Box"});
  ASSERT_EQ(namesAt({-2, 0}), Names{"Ball"});

  GetParam().change(*h.find("Parent"));
  EXPECT_EQ(namesAt(GetParam().boxPoint), Names{"Box"});
  EXPECT_EQ(namesAt(GetParam().ballPoint), Names{"Ball"});
  EXPECT_EQ(namesAt({2, 1}), Names{}) << "still found where it was";
}

INSTANTIATE_TEST_SUITE_P(
    Parents, ColliderFollowTest,
    testing::Values(
        FollowCase{"Moved", [](Node& p) { p.setLocalPosition({10, 5, 0}); }, {12, 6}, {8, 5}},
        // A quarter turn takes the box's (2, 1) to (-1, 2) and the ball's (-2, 0) to (0, -2).
        FollowCase{"Turned", [](Node& p) { p.setLocalEulerAngles({0, 0, 90}); }, {-1, 2}, {0, -2}},
        // Scaled by 3: the box centre goes to (6, 3) and is 3 wide; the ball's radius is 1.5.
        FollowCase{"Scaled", [](Node& p) { p.setLocalScale({3, 3, 1}); }, {7.4f, 4.4f}, {-7.3f, 0}},
        // Stretched along x only: the box widens, the circle takes the larger axis.
        FollowCase{"Stretched", [](Node& p) { p.setLocalScale({4, 1, 1}); }, {9.9f, 1}, {-8, 1.9f}},
        FollowCase{"TurnedAndMoved",
                   [](Node& p) {
                     p.setLocalEulerAngles({0, 0, 180});
                     p.setLocalPosition({0, 10, 0});
                   },
                   {-2, 9}, {2, 10}}),
    [](const testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

struct HideCase {
  std::string name;
  std::function<void(test::HeadlessEngine& h, bool hidden)> set;
  bool foundWhileHidden;
};

class ColliderPresenceTest : public testing::TestWithParam<HideCase> {};

// The rocket carries a body; its collider must come and go with everything that switches it.
const json kRocket = json::parse(R"([
  {"name": "Stage", "children": [
    {"name": "Rocket", "components": [
      {"type": "TriggerBody"},
      {"type": "CircleCollider", "radius": 1, "isTrigger": true}
    ]}
  ]}
])");

TEST_P(ColliderPresenceTest, FoundOnlyWhileRunning) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(kRocket));
  h.frames(1);
  ASSERT_EQ(namesAt({0, 0}), Names{"Rocket"});
  GetParam().set(h, true);
  h.frames(1);
  EXPECT_EQ(namesAt({0, 0}).size(), GetParam().foundWhileHidden ? 1u : 0u);
  GetParam().set(h, false);
  h.frames(1);
  EXPECT_EQ(namesAt({0, 0}), Names{"Rocket"}) << "back after being shown again";
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ColliderPresenceTest,
    testing::Values(
        HideCase{"NodeInactive",
                 [](test::HeadlessEngine& h, bool hide) { h.find("Stage/Rocket")->setActive(!hide); },
                 false},
        HideCase{"ParentInactive",
                 [](test::HeadlessEngine& h, bool hide) { h.find("Stage")->setActive(!hide); }, false},
        HideCase{"ColliderDisabled",
                 [](test::HeadlessEngine& h, bool hide) {
                   h.find("Stage/Rocket")->getComponent<CircleCollider>()->setEnabled(!hide);
                 },
                 false},
        HideCase{"BodyNotSimulated",
                 [](test::HeadlessEngine& h, bool hide) {
                   h.find("Stage/Rocket")->getComponent<TriggerBody>()->simulated = !hide;
                 },
                 false},
        // Without its body the collider carries on by itself.
        HideCase{"BodyDisabled",
                 [](test::HeadlessEngine& h, bool hide) {
                   h.find("Stage/Rocket")->getComponent<TriggerBody>()->setEnabled(!hide);
                 },
                 true}),
    [](const testing::TestParamInfo<HideCase>& info) { return info.param.name; });

TEST(ColliderTest, FollowsAFieldChangedByGameCode) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(kTree));
  h.frames(1);
  auto* box = h.find("Parent/Box")->getComponent<BoxCollider>();
  box->offset = {0, -1};
  box->size = {3, 1};
  EXPECT_EQ(namesAt({3.4f, -1}), Names{"Box"});
  EXPECT_EQ(namesAt({2, 1}), Names{});
}

TEST(ColliderTest, DestroyedNodeLeavesTheWorld) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(kTree));
  h.frames(1);
  h.find("Parent/Box")->destroy();
  h.frames(1);
  EXPECT_EQ(namesAt({2, 1}), Names{});
  EXPECT_EQ(namesAt({-2, 0}), Names{"Ball"});
}

TEST(ColliderTest, BoxQueryFindsTurnedBoxesOnly) {
  test::HeadlessEngine h;
  ASSERT_TRUE(h.open(kTree));
  h.frames(1);
  // A long thin box along the y axis through x = 2 meets the box; turned 90 degrees it lies
  // along the x axis at y = 0 and meets only the ball.
  std::vector<std::string> names;
  for (Collider* c : overlapBox({2, 0}, {0.2f, 6}, 0)) names.push_back(c->node()->name());
  EXPECT_EQ(names, Names{"Box"});
  names.clear();
  for (Collider* c : overlapBox({0, 0}, {0.2f, 6}, 90)) names.push_back(c->node()->name());
  EXPECT_EQ(names, Names{"Ball"});
}

}  // namespace
}  // namespace eng
