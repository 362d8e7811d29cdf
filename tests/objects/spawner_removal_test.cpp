// SPDX-License-Identifier: GPL-3.0-or-later
// Removal: beyond the out distance, by the object's own end, or on its request; exemptions for
// objects that another object still needs.

#include <gtest/gtest.h>

#include "tests/objects/objects_scene.h"

namespace objects_test {
namespace {

// Objects are placed with makeOne, one or more steps are run, and the spawner's list shows whether
// they were removed. The distance cases vary start, scroll and zoom, while the end cases keep the
// object close so that only its flags can decide. Removals of drifters are also read from
// drifterLog, which records the call made on the object itself. Exemption holds against distance
// and self-ending, but not against requestRemoval or deleteObjects.
struct DistanceCase {
  const char* name;
  float debObjSize;
  float startX;
  float scrollX;
  bool stays;
};

class SpawnerDistanceTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(SpawnerDistanceTest, RemovesOnlyBeyondTheOutDistance) {
  const DistanceCase& c = GetParam();
  ObjectsScene s(c.debObjSize);
  ASSERT_TRUE(s.opened);
  SpaceObject* rock = s.spawner->makeOne(0, -1, {c.startX, 0}, false);
  ASSERT_NE(rock, nullptr);
  // The step may destroy rock, so its node is followed through a handle that can be tested
  // afterwards without touching the object.
  eng::NodeHandle node = rock->node();
  s.step({c.scrollX, 0});
  EXPECT_EQ(s.spawner->objects.size(), c.stays ? 1u : 0u);
  // The list is checked straight after the step, but the node only a frame later, so its
  // destruction may finish after the entry is gone.
  s.core.frames(1);
  EXPECT_EQ(bool(node), c.stays) << "the node goes with the list entry";
}

// The limit is 1200 divided by debObjSize, and the edge itself still counts as inside. Scroll is
// subtracted from the start: 1210 - 10 = 1200 stays, 1190 + 11 = 1201 goes. At zoom 2 the limit is
// 600.
INSTANTIATE_TEST_SUITE_P(
    Distances, SpawnerDistanceTest,
    testing::Values(DistanceCase{"Inside", 1, 1199, 0, true},
                    DistanceCase{"ExactlyAtTheEdge", 1, 1200, 0, true},
                    DistanceCase{"JustBeyond", 1, 1201, 0, false},
                    DistanceCase{"ShiftedBackToTheEdge", 1, 1210, 10, true},
                    DistanceCase{"ShiftedOut", 1, 1190, -11, false},
                    DistanceCase{"ZoomedEdge", 2, 600, 0, true},
                    DistanceCase{"ZoomedBeyond", 2, 601, 0, false}),
    [](const testing::TestParamInfo<DistanceCase>& i) { return std::string(i.param.name); });

struct EndCase {
  const char* name;
  bool endsByItself;
  bool endNow;
  bool exemptFromRemoval;
  bool stays;
};

class SpawnerEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(SpawnerEndTest, AsksForTheEndOnlyOfSelfEndingObjects) {
  const EndCase& c = GetParam();
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  // The cast is unchecked and relies on catalog number 1 being a testDrifter in this scene.
  auto* drifter =
      static_cast<testDrifter*>(s.spawner->makeOne(1, -1, {10, 0}, c.exemptFromRemoval));
  ASSERT_NE(drifter, nullptr);
  drifter->endsByItself = c.endsByItself;
  drifter->endNow = c.endNow;
  s.step();
  EXPECT_EQ(s.spawner->objects.size(), c.stays ? 1u : 0u);
  EXPECT_EQ(drifterLog().size(), c.stays ? 0u : 1u) << "beforeRemoval before the node goes";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SpawnerEndTest,
    testing::Values(EndCase{"EndedNearTheRocket", true, true, false, false},
                    EndCase{"EndedButExempt", true, true, true, true},
                    EndCase{"NotSelfEnding", false, true, false, true},
                    EndCase{"StillShowing", true, false, false, true}),
    [](const testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

TEST(SpawnerRemoval, AnExemptObjectGoesOnceItsOwnerReleasesIt) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  SpaceObject* far = s.spawner->makeOne(0, -1, {5000, 0}, true);
  ASSERT_NE(far, nullptr);
  // Two steps show that the exemption is not used up by the first pass.
  s.step();
  s.step();
  ASSERT_EQ(s.spawner->objects.size(), 1u) << "exempt however far";
  far->exemptFromRemoval = false;
  s.step();
  EXPECT_TRUE(s.spawner->objects.empty());
}

TEST(SpawnerRemoval, AForcedDestroyOverridesTheExemption) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  s.spawner->makeOne(0, -1, {0, 0}, false);
  SpaceObject* drifter = s.spawner->makeOne(1, -1, {20, 0}, true);
  drifter->requestRemoval();
  s.step();
  ASSERT_EQ(s.spawner->objects.size(), 1u);
  EXPECT_EQ(s.spawner->objects.front()->catalogNo, 0) << "the other one is not skipped";
  EXPECT_EQ(drifterLog(), std::vector<std::string>{"destroy:1"});
}

TEST(SpawnerRemoval, DeleteObjectsEndsEveryObject) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  s.spawner->makeOne(1, -1, {0, 0}, true);
  s.spawner->makeOne(0, -1, {50, 0}, true);
  s.spawner->makeOne(1, -1, {90, 0}, false);
  eng::NodeHandle layer = s.find("Canvas/Objects");
  s.spawner->deleteObjects();
  EXPECT_TRUE(s.spawner->objects.empty());
  // Three objects were made but two entries are expected: only the two with number 1 write to the
  // log. The exempt ones go as well.
  EXPECT_EQ(drifterLog(), (std::vector<std::string>{"destroy:1", "destroy:1"}));
  // Destroyed nodes need a frame to leave the layer before its children are counted.
  s.core.frames(1);
  EXPECT_EQ(layer.get()->childCount(), 1) << "only the hidden left-over remains";
}

}  // namespace
}  // namespace objects_test
