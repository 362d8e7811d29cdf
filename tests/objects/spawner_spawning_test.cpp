// SPDX-License-Identifier: GPL-3.0-or-later
// When and where the next group appears, and what it is: the picture book's research request
// first, then the first-play queue, then the random pick, each skipping what cannot be made.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/preference_keys.h"
#include "base/prefs.h"
#include "catalog/object_queues.h"
#include "catalog/vector2_int.h"
#include "tests/objects/objects_scene.h"

namespace objects_test {
namespace {

// Tests set the spawner's countdown, mode or pending requests, run a step or call makeObject, then
// judge the front object of the list by its number or place. An empty list gives -99, which no
// expected number matches, so a missing group cannot pass as a made one. Tests that make several
// groups call deleteObjects between them, so that the front object belongs to the newest group.
// Random choices are covered by repetition and by checking limits or the presence of a template.
int firstNumber(const Spawner& spawner) {
  return spawner.objects.empty() ? -99 : spawner.objects.front()->catalogNo;
}

TEST(SpawnerTiming, TheFirstGroupWaitsForRunningPlayOnly) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  for (int i = 0; i < 10; ++i) s.step();
  EXPECT_TRUE(s.spawner->objects.empty());
  // Kept as the baseline for the pause below, where exact equality holds only if nothing at all is
  // subtracted.
  const float left = s.spawner->firstSpawnDelay;
  EXPECT_LT(left, Spawner::kFirstSpawnDelay);

  s.spawner->setRunning(false);
  for (int i = 0; i < 10; ++i) s.step();
  EXPECT_EQ(s.spawner->firstSpawnDelay, left) << "a pause stops the countdown";

  s.spawner->setRunning(true);
  // Shorter than a frame, so the next step uses up the wait and the one after it makes the group.
  s.spawner->firstSpawnDelay = 0.001f;
  s.step();
  EXPECT_TRUE(s.spawner->objects.empty()) << "the frame that runs the wait out makes nothing";
  s.step();
  EXPECT_FALSE(s.spawner->objects.empty());
}

TEST(SpawnerTiming, DeveloperModeDoesNotRefill) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  // With no wait left, manual mode is the only thing that can keep the list empty.
  s.spawner->firstSpawnDelay = 0;
  s.spawner->toggleManualSpawning();
  ASSERT_TRUE(s.spawner->manualSpawning);
  for (int i = 0; i < 5; ++i) s.step();
  EXPECT_TRUE(s.spawner->objects.empty());
  s.spawner->toggleManualSpawning();
  s.step();
  EXPECT_FALSE(s.spawner->objects.empty());
}

struct AheadCase {
  const char* name;
  float debObjSize;
  float deg;
  eng::Vec2 rPos;
};

class SpawnerAheadTest : public testing::TestWithParam<AheadCase> {};

TEST_P(SpawnerAheadTest, TheNextGroupAppearsAheadOfTheRocket) {
  const AheadCase& c = GetParam();
  ObjectsScene s(c.debObjSize);
  ASSERT_TRUE(s.opened);
  s.spawner->firstSpawnDelay = 0;
  // The bearing varies from group to group, so several rounds are sampled against the same limits.
  for (int round = 0; round < 8; ++round) {
    s.spawner->deleteObjects();
    s.core.frames(1);
    // Called directly instead of through s.step so that the case chooses heading and rocket
    // position, with no scroll to shift the result.
    s.spawner->moveObjects({}, c.deg, c.rPos);
    ASSERT_FALSE(s.spawner->objects.empty());
    const eng::Vec2 d = s.spawner->objects.front()->node()->anchoredPosition() - c.rPos;
    EXPECT_NEAR(d.length(), 750 / c.debObjSize, 1e-2f);
    // The nose direction for heading deg is (-sin, cos): 0 up, 90 left.
    const float heading = std::atan2(-d.x, d.y) * 180 / 3.14159265f;
    // The remainder brings the difference into -180 to 180, so headings compare across the wrap.
    // For deg -170 and a measured 170, 340 becomes -20, which is within the 30 allowed.
    const float off = std::remainder(heading - c.deg, 360.0f);
    EXPECT_LE(std::fabs(off), 30 + 1e-2f) << "round " << round;
  }
  EXPECT_EQ(s.spawner->lastRocketPos.x, c.rPos.x);
  EXPECT_EQ(s.spawner->lastHeading, c.deg);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, SpawnerAheadTest,
    testing::Values(AheadCase{"Up", 1, 0, {0, 0}}, AheadCase{"Left", 1, 90, {100, -40}},
                    AheadCase{"BackwardsZoomed", 2, 180, {-30, 10}},
                    AheadCase{"AcrossZero", 1, -170, {0, 0}}),
    [](const testing::TestParamInfo<AheadCase>& i) { return std::string(i.param.name); });

// What the picture book and the first-play queue hold before the game, and the catalog numbers
// of the groups made one after another; kRandom marks a random pick.
constexpr int kRandom = -1;
struct SourceCase {
  const char* name;
  bool research;
  Vector2Int request;
  std::vector<int> queue;  // tally keys; the remaining queue slots are used up
  std::vector<int> made;
};

class SpawnerSourceTest : public testing::TestWithParam<SourceCase> {};

TEST_P(SpawnerSourceTest, ResearchThenFirstPlayThenRandom) {
  const SourceCase& c = GetParam();
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  if (c.research) ResearchRequest::set(c.request.x, c.request.y);
  // Every slot is written, unused ones with -1, so no entry other than the case's own can supply a
  // group.
  for (std::size_t i = 0; i < PrefKeys::kFirstObjects.size(); ++i) {
    Prefs::setInt(PrefKeys::kFirstObjects[i], i < c.queue.size() ? c.queue[i] : -1);
  }
  for (std::size_t i = 0; i < c.made.size(); ++i) {
    s.spawner->deleteObjects();
    s.spawner->makeObject({0, 0});
    const int no = firstNumber(*s.spawner);
    if (c.made[i] == kRandom) {
      EXPECT_TRUE(s.spawner->hasTemplate(no)) << "group " << i << " is " << no;
    } else {
      EXPECT_EQ(no, c.made[i]) << "group " << i;
    }
  }
}

// A queue key of 200 yields number 2 and 100 yields 1. In the first case the request gives 1, the
// queue then gives 2 and 0, and the fourth group is random. A request or entry that cannot be made
// costs no group: {21, 0} falls through to key 100 within the same call, and 1600 gives a random
// group before 100 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Sources, SpawnerSourceTest,
    testing::Values(
        SourceCase{"RequestThenQueueInOrder", true, {1, 0}, {200, 0}, {1, 2, 0, kRandom}},
        SourceCase{"RequestWithoutTemplateFallsToTheQueue", true, {21, 0}, {100}, {1, kRandom}},
        SourceCase{"UnknownRequestFallsToTheQueue", true, {999, 0}, {0}, {0, kRandom}},
        SourceCase{"QueueEntryWithoutTemplateFallsToRandom", false, {}, {1600, 100},
                   {kRandom, 1, kRandom}},
        SourceCase{"NothingPending", false, {}, {}, {kRandom, kRandom, kRandom}}),
    [](const testing::TestParamInfo<SourceCase>& i) { return std::string(i.param.name); });

TEST(SpawnerRandomPick, DrawsAgainPastNumbersWithoutATemplate) {
  ObjectsScene s;
  ASSERT_TRUE(s.opened);
  for (int i = 0; i < 40; ++i) {
    s.spawner->deleteObjects();
    s.spawner->makeObject({0, 0});
    ASSERT_TRUE(s.spawner->hasTemplate(firstNumber(*s.spawner))) << "pick " << i;
  }
  // Without this check an empty list would let the loop below pass while testing nothing.
  ASSERT_FALSE(s.spawner->recentPicks.empty());
  // Numbers that were drawn but had no template must not be remembered as recent.
  for (const Vector2Int& recent : s.spawner->recentPicks) {
    EXPECT_TRUE(s.spawner->hasTemplate(recent.x)) << "recent list holds " << recent.x;
  }
}

}  // namespace
}  // namespace objects_test
