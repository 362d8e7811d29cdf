// SPDX-License-Identifier: GPL-3.0-or-later
// The collection tally, its tips and the developer table of tally keys.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "catalog/vector2_int.h"
#include "tests/catalog/catalog_run.h"

namespace {

using catalog::test::CatalogRun;

// Takes the variants as the rows give them, so a plain number appears with 0 here and not with the
// -1 that the picker delivers.
std::vector<Vector2Int> everyKind() {
  std::vector<Vector2Int> kinds;
  for (const auto& row : catalogRows) {
    for (const CatalogEntry& e : row) kinds.push_back({e.no, e.no2});
  }
  return kinds;
}

struct TallyCase {
  const char* what;
  std::vector<Vector2Int> codes;
  std::vector<Vector2Int> expected;  // (found, total) per category 1-6
};

class TallyTest : public CatalogRun {};

// A kind counts once however often it is listed, and a plain number counts under any variant:
// 36/0, 36/-1 and 36/5 are one alien. Numbers with variants need a valid one, so 12/-1, 2/8 and
// 6/17 add nothing. In the mixed case 23 and 17 make two strange kinds, 6/0 and 6/16 two planets.
TEST_F(TallyTest, CountsEachKindOncePerCategory) {
  std::vector<Vector2Int> twice = everyKind();
  // A second copy is needed because a vector's insert may not take its range from the vector
  // itself.
  const std::vector<Vector2Int> all = everyKind();
  twice.insert(twice.end(), all.begin(), all.end());
  const std::vector<TallyCase> cases = {
      {"nothing", {}, {{0, 22}, {0, 17}, {0, 31}, {0, 39}, {0, 60}, {0, 5}}},
      {"diamond", {{2, 7}}, {{0, 22}, {0, 17}, {1, 31}, {0, 39}, {0, 60}, {0, 5}}},
      {"jellyfish UFO", {{14, 3}}, {{0, 22}, {1, 17}, {0, 31}, {0, 39}, {0, 60}, {0, 5}}},
      {"variant out of range", {{6, 17}}, {{0, 22}, {0, 17}, {0, 31}, {0, 39}, {0, 60}, {0, 5}}},
      {"plain number, any variant",
       {{99, 4}},
       {{0, 22}, {0, 17}, {0, 31}, {0, 39}, {1, 60}, {0, 5}}},
      {"repeats of one alien",
       {{36, 0}, {36, -1}, {36, 5}},
       {{1, 22}, {0, 17}, {0, 31}, {0, 39}, {0, 60}, {0, 5}}},
      {"unknown and unset variants",
       {{200, 0}, {-1, 0}, {12, -1}, {2, 8}},
       {{0, 22}, {0, 17}, {0, 31}, {0, 39}, {0, 60}, {0, 5}}},
      {"mixed",
       {{23, 0}, {17, -1}, {6, 0}, {6, 16}, {15, 5}, {13, 0}, {0, -1}},
       {{0, 22}, {1, 17}, {2, 31}, {2, 39}, {0, 60}, {2, 5}}},
      {"everything twice", twice, {{22, 22}, {17, 17}, {31, 31}, {39, 39}, {60, 60}, {5, 5}}},
  };
  for (const TallyCase& c : cases) {
    std::vector<Vector2Int> ret = {{7, 7}};
    Catalog::tally(c.codes, ret);
    std::vector<Vector2Int> expected = {{7, 7}};  // appended, not replaced
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(ret, expected) << c.what;
  }
}

// A tip comes back even when nothing has been collected.
TEST_F(TallyTest, ReturnsATip) {
  std::vector<Vector2Int> ret;
  const std::string tip = Catalog::tally({}, ret);
  EXPECT_FALSE(tip.empty());
  EXPECT_EQ(tip.find("[KAIGYO]"), std::string::npos);
}

struct TipCase {
  const char* language;
  std::string oneOfThem;
};

class TipTest : public CatalogRun, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipTest, EightTipsWithLineBreaksInPlace) {
  // randomTip takes no language, so it must be set before the first draw.
  useLanguage(GetParam().language);
  std::set<std::string> seen;
  // If the eight tips are equally likely, the chance that 400 draws miss one is below one in
  // 10^21, so the count of 8 is dependable without a fixed seed.
  for (int i = 0; i < 400; ++i) seen.insert(Catalog::randomTip());
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_TRUE(seen.count(GetParam().oneOfThem));
  // Looks for the whole token, not for any bracket, since Japanese tips rightly contain reading
  // marks such as [車:くるま].
  for (const std::string& tip : seen) EXPECT_EQ(tip.find("[KAIGYO]"), std::string::npos) << tip;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TipTest,
    ::testing::Values(TipCase{"en", "Look for the floating gems\nscattered all around!"},
                      TipCase{"en", "What happens\nwhen you enter a black hole?"},
                      TipCase{"ja", "[働:はたら]く[車:くるま]ロケットを[追:お]いかけよう！"},
                      TipCase{"ja", "おもしろ[星座:せいざ]をいくつ[見:み]つけた？"}));

// Includes to when the steps land on it: 300 to 500 by 100 adds 300, 400 and 500.
void addRange(std::vector<int>& keys, int from, int to, int step = 1) {
  for (int k = from; k <= to; k += step) keys.push_back(k);
}

// A key is the number times 100 plus the variant, so 14/3 is 1403 and the plain number 13 is 1300.
// The categories run floating, constellation, planet, vehicle, strange, alien, which is not the
// order of the catalog rows.
TEST(DebugDic, ListsEveryTallyKeyInItsOrderWithCountZero) {
  std::vector<int> expected = {0, 100};
  addRange(expected, 200, 207);
  addRange(expected, 2400, 2414);
  addRange(expected, 2500, 2504);
  expected.push_back(1300);
  addRange(expected, 300, 500, 100);
  addRange(expected, 5800, 11400, 100);
  addRange(expected, 600, 616);
  addRange(expected, 700, 1100, 100);
  addRange(expected, 1200, 1202);
  addRange(expected, 2600, 3300, 100);
  addRange(expected, 5400, 5600, 100);
  addRange(expected, 5700, 5702);
  addRange(expected, 1400, 1403);
  addRange(expected, 1500, 1508);
  addRange(expected, 1600, 1603);
  addRange(expected, 1700, 2000, 100);
  // Number 23 is a strange kind, while 21 and 22 are aliens, so its key comes ahead of theirs.
  expected.push_back(2300);
  addRange(expected, 2100, 2200, 100);
  addRange(expected, 3400, 5300, 100);

  std::vector<int> keys;
  for (const auto& [key, count] : Catalog::zeroCounts()) {
    keys.push_back(key);
    EXPECT_EQ(count, 0) << key;
  }
  // Guards the list written out above: a wrong range in it would show here first.
  EXPECT_EQ(expected.size(), 174u);
  EXPECT_EQ(keys, expected);
}

}  // namespace
