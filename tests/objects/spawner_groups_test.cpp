// SPDX-License-Identifier: GPL-3.0-or-later
// Groups: the first object plus its copies on a widening spiral, sub-numbers running on for
// templates that ask for it, lone objects when the template says so.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/objects/objects_scene.h"

namespace objects_test {
namespace {

// Parameterised cases run Spawner::makeObject and compare its objects list, entry by entry, with
// the expected sub-numbers, so both the list's length and its creation order are checked. Further
// tests call makeOne and makeObjectRect directly, for a single object or for numbers that must
// yield null, and one looks at what set-up leaves behind. Each test builds its own ObjectsScene
// and asserts opened before it reaches into s.spawner.
struct GroupCase {
  const char* name;
  int no;
  int no2;
  std::vector<int> subNumbers;  // of the group's objects in creation order
};

class SpawnerGroupTest : public testing::TestWithParam<GroupCase> {};

TEST_P(SpawnerGroupTest, MakesTheGroupOnASpiral) {
  const GroupCase& c = GetParam();
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  const eng::Vec2 centre{200, -100};
  s.spawner->makeObject(centre, c.no, c.no2);

  const auto& list = s.spawner->objects;
  ASSERT_EQ(list.size(), c.subNumbers.size());
  const float lotSize = list.front()->groupSpacing;
  float previousAngle = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // No case expects -9, so a getNumbers that left its outputs untouched would fail both
    // comparisons.
    int n1 = -9, n2 = -9;
    list[i]->getNumbers(n1, n2);
    EXPECT_EQ(n1, c.no);
    EXPECT_EQ(n2, c.subNumbers[i]) << "object " << i;
    EXPECT_EQ(list[i]->node()->parent(), s.find("Canvas/Objects"));
    const eng::Vec2 offset = list[i]->node()->anchoredPosition() - centre;
    // The first object sits on the centre, where an offset has no angle. Skipping it here means
    // previousAngle first comes from copy 1 and turns are measured from copy 2 on.
    if (i == 0) {
      EXPECT_FLOAT_EQ(offset.length(), 0);
      continue;
    }
    // Copies step out by a tenth of lotSize each, turning 45 to 75 degrees each time.
    EXPECT_NEAR(offset.length(), lotSize * (1 + 0.1f * float(i - 1)), 1e-3f) << "copy " << i;
    const float angle = std::atan2(offset.y, offset.x) * 180 / 3.14159265f;
    if (i > 1) {
      // The difference of two atan2 angles can be as low as -360, and fmod keeps the sign, so 720
      // is added first. From 170 to -130 degrees: -300 + 720 = 420, which leaves a turn of 60.
      const float turn = std::fmod(angle - previousAngle + 720, 360);
      EXPECT_GE(turn, 45 - 1e-3f) << "copy " << i;
      EXPECT_LE(turn, 75 + 1e-3f) << "copy " << i;
    }
    previousAngle = angle;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, SpawnerGroupTest,
    testing::Values(GroupCase{"LoneDespiteLargerMax", 0, -1, {-1}},
                    GroupCase{"UniqueFromTwo", 2, 2, {2, 3, 4, 5}},
                    GroupCase{"UniqueFromNone", 2, -1, {-1, 0, 1, 2}}),
    [](const testing::TestParamInfo<GroupCase>& i) { return std::string(i.param.name); });

TEST(SpawnerMakeOne, PlacesTheCopyRunningUnturnedAtItsPlace) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  SpaceObject* one = s.spawner->makeOne(2, 4, {30, 40}, true);
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->isRunning());
  EXPECT_TRUE(one->exemptFromRemoval);
  EXPECT_EQ(one->screenInfo, &s.info);
  EXPECT_EQ(one->rect, one->node());
  EXPECT_EQ(one->node()->anchoredPosition().x, 30);
  EXPECT_EQ(one->node()->anchoredPosition().y, 40);
  EXPECT_EQ(one->node()->localScale().x, 1);
  EXPECT_EQ(one->getSize().x, 64) << "the template's look";
  EXPECT_EQ(one->getSize().y, 48);
}

TEST(SpawnerMakeOne, NumbersWithoutATemplateMakeNothing) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  for (int no : {-1, 21, 114, 115, 1000}) {
    EXPECT_EQ(s.spawner->makeOne(no, 0, {}, false), nullptr) << no;
    EXPECT_EQ(s.spawner->makeObjectRect(no, 0, {}, true), nullptr) << no;
  }
  EXPECT_TRUE(s.spawner->objects.empty());
}

TEST(SpawnerInit, HidesWhatTheLayerHeldAndMeasuresFromTheCanvas) {
  ObjectsScene s(2);
  ASSERT_TRUE(s.opened);
  EXPECT_FALSE(s.find("Canvas/Objects/LeftOver")->activeSelf());
  // Both fields hold undivided distances although the scene is built with 2.
  EXPECT_FLOAT_EQ(s.spawner->spawnDistance, 750);
  EXPECT_FLOAT_EQ(s.spawner->removeDistance, 1200);
}

}  // namespace
}  // namespace objects_test
