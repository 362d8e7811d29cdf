// SPDX-License-Identifier: GPL-3.0-or-later
// The random pick of the next object and its 53-bit draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/vector2_int.h"

namespace {

constexpr int kDraws = 100000;

// The range is max - min with max left out. For seed 42 the range is 100, and a first real between
// 0.37 and 0.38 gives 37 - 50 = -13.
TEST(RandomRange, MatchesTheReferenceMersenneTwisterReals) {
  // floor(u * range) + min for the reference generator's first reals (genrand_res53).
  struct Case {
    unsigned seed;
    int min, max;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {5489, 0, 1000000, {814723, 905791, 126986, 913375, 632359, 97540}},
      {42, -50, 50, {-13, 45, 23, 9, -35, -35}},
  };
  for (const Case& c : cases) {
    // One generator serves the whole case, so the expected values also fix how many outputs each
    // draw consumes.
    std::mt19937 rand(c.seed);
    std::vector<int> drawn;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      drawn.push_back(Catalog::randomRange(c.min, c.max, rand));
    }
    EXPECT_EQ(drawn, c.expected) << c.seed;
  }
}

// With max exclusive, 3 to 4 holds only 3. Both generators share a seed, so their next outputs
// agree only if randomRange left the first one untouched.
TEST(RandomRange, ARangeOfOneValueUsesNoDraw) {
  std::mt19937 used(7), fresh(7);
  EXPECT_EQ(Catalog::randomRange(3, 4, used), 3);
  EXPECT_EQ(used(), fresh());
}

// The pick group of a kind, by its category.
int groupOf(int no) { return Catalog::categoryOf(no, 0) - 1; }

// Group, number and variant are drawn from separate generators with fixed seeds, so the counts
// repeat from run to run.
TEST(PicObjects, DrawsGroupsAndKindsWithTheirWeights) {
  std::mt19937 cate(1), no1(2), no2Gen(3);
  std::vector<int> groupCounts(6, 0);
  std::map<std::pair<int, int>, int> kinds;
  for (int i = 0; i < kDraws; ++i) {
    // A new list for each pick keeps the avoidance of recent kinds from bending the weights.
    std::vector<Vector2Int> fresh;
    int no = 0, no2 = 0;
    Catalog::pickNext(no, no2, fresh, cate, no1, no2Gen);
    ASSERT_EQ(fresh, (std::vector<Vector2Int>{{no, no2}}));
    // isKnownKind would turn a plain number's variant into -1. Checking copies and comparing
    // afterwards proves that pickNext had already delivered it that way.
    int checkNo = no, checkNo2 = no2;
    ASSERT_TRUE(Catalog::isKnownKind(checkNo, checkNo2)) << no << "/" << no2;
    ASSERT_EQ(checkNo2, no2) << "plain numbers come with variant -1";
    groupCounts[groupOf(no)] += 1;
    kinds[{no, no2}] += 1;
  }
  for (int g = 0; g < 5; ++g) EXPECT_NEAR(groupCounts[g] / double(kDraws), 7.0 / 36, 0.01) << g;
  EXPECT_NEAR(groupCounts[5] / double(kDraws), 1.0 / 36, 0.004);

  // These two checks must come before the lookups below, because operator[] on the map adds a
  // missing kind with count 0 and would change the size.
  EXPECT_EQ(kinds.count({2, 7}), 0u) << "the diamond only comes within a group of gems";
  EXPECT_EQ(kinds.size(), 173u) << "every other kind turns up";
  // The shark rocket comes through one ninth of one vehicle draw; 6/12 needs two draws of 12.
  const int shark = kinds[{15, 5}], taxi = kinds[{15, 3}];
  const int yellow = kinds[{6, 12}], mercury = kinds[{6, 0}];
  EXPECT_GT(shark, 0);
  EXPECT_LT(shark * 4, taxi);
  EXPECT_GT(yellow, 0);
  EXPECT_LT(yellow * 6, mercury);
}

// Numbers 2, 24 and 25 repeat whatever their variant, so 2/3 blocks 2/0. For other numbers the
// variant must match too: 6/3 does not block 6/0.
bool repeats(Vector2Int pick, const std::vector<Vector2Int>& recent) {
  const bool anyVariant = pick.x == 2 || pick.x == 24 || pick.x == 25;
  return std::any_of(recent.begin(), recent.end(), [&](Vector2Int old) {
    return old.x == pick.x && (anyVariant || old.y == pick.y);
  });
}

TEST(PicObjects, AvoidsTheLastTenPicksAndKeepsOnlyThem) {
  std::mt19937 cate(11), no1(12), no2Gen(13);
  std::vector<Vector2Int> makedList;
  for (int i = 0; i < kDraws; ++i) {
    // The copy is taken before the call because pickNext appends its pick, which would otherwise
    // count as a repeat of itself.
    const std::vector<Vector2Int> before = makedList;
    int no = 0, no2 = 0;
    Catalog::pickNext(no, no2, makedList, cate, no1, no2Gen);
    ASSERT_FALSE(repeats({no, no2}, before)) << "pick " << i << ": " << no << "/" << no2;
    ASSERT_LE(makedList.size(), 10u);
    ASSERT_EQ(makedList.back(), (Vector2Int{no, no2}));
  }
}

TEST(PicObjects, WithAGemAmongTheRecentPicksNoGemComes) {
  std::mt19937 cate(21), no1(22), no2Gen(23);
  for (int i = 0; i < kDraws / 10; ++i) {
    // The list is rebuilt each round, so the three gems never age out of it.
    std::vector<Vector2Int> makedList = {{2, 3}, {24, 0}, {25, 4}};
    int no = 0, no2 = 0;
    Catalog::pickNext(no, no2, makedList, cate, no1, no2Gen);
    ASSERT_NE(no, 2);
    ASSERT_NE(no, 24);
    ASSERT_NE(no, 25);
  }
}

// With each kind already in the list, no pick can be new, and pickNext has to run into its limit
// of tries.
TEST(PicObjects, GivesUpAfterAThousandPicksAndKeepsTheLast) {
  // Every kind as the spawner records it: plain numbers with variant -1.
  std::vector<Vector2Int> everything;
  for (int no = 0; no <= 114; ++no) {
    for (int no2 = -1; no2 <= 16; ++no2) {
      int n = no, v = no2;
      // The second condition keeps one entry per plain number: isKnownKind turns 36/0 into 36/-1,
      // which differs from the loop's variant and is dropped, while 36/-1 passes.
      if (Catalog::isKnownKind(n, v) && v == no2) everything.push_back({n, v});
    }
  }
  ASSERT_EQ(everything.size(), 174u);
  std::vector<Vector2Int> makedList = everything;
  std::mt19937 cate(31), no1(32), no2Gen(33);
  std::mt19937 cateAfterThousandPicks = cate;
  cateAfterThousandPicks.discard(2 * 1000);  // one group draw of two outputs per pick
  int no = 0, no2 = 0;
  Catalog::pickNext(no, no2, makedList, cate, no1, no2Gen);
  // Equal generator states mean exactly a thousand tries, neither one fewer nor one more.
  EXPECT_EQ(cate, cateAfterThousandPicks);
  EXPECT_EQ(makedList.size(), 10u);
  EXPECT_EQ(makedList.back(), (Vector2Int{no, no2}));
  EXPECT_TRUE(repeats({no, no2}, everything));
  // The oldest entries went: the list keeps the newest nine of the handed-over list.
  EXPECT_EQ(makedList.front(), everything[everything.size() - 9]);
}

}  // namespace
