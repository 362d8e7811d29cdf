// SPDX-License-Identifier: GPL-3.0-or-later
// Object names, their side effects on the variant, categories and the validation of a kind.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog.h"
#include "tests/catalog/catalog_run.h"

namespace {

using catalog::test::CatalogRun;

// One call of objectName: the language and pair handed in, then the plain name, the marked name,
// the variant left in the caller's variable and the length. The length counts characters of the
// plain name, not bytes or markup: 流れ星 gives 3.
struct NameCase {
  const char* language;
  int no, no2;
  std::string name, name2;
  int no2After;
  int charCount;
};

class ObjectNameTest : public CatalogRun, public ::testing::WithParamInterface<NameCase> {};

// The outputs start with values no case expects, so a kind without a name must overwrite them with
// empty strings and a length of 0. That differs from namesIn, which leaves the caller's strings
// alone for an unknown pair.
TEST_P(ObjectNameTest, GivesNamesVariantAndLength) {
  const NameCase& c = GetParam();
  useLanguage(c.language);
  int no = c.no, no2 = c.no2, charCount = -1;
  std::string name = "old", name2 = "old";
  Catalog::objectName(no, no2, name, name2, charCount);
  EXPECT_EQ(name, c.name);
  EXPECT_EQ(name2, c.name2);
  EXPECT_EQ(no, c.no);
  EXPECT_EQ(no2, c.no2After);
  EXPECT_EQ(charCount, c.charCount);
}

// The variant is rewritten in two ways here: -1 becomes 0 for a known number, and the floating
// numbers 0, 1 and 13 drop whatever variant they were given. Constellation 3 keeps its 5 and still
// finds its name. Pairs past the end, such as 6/17 and 2/8, give no name and keep their variant.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectNameTest,
    ::testing::Values(
        NameCase{"ja", 13, 5, "流れ星", "[流:なが]れ[星:ぼし]", 0, 3},
        NameCase{"ja", 3, -1, "オリオン座", "[オ:お][リ:り][オ:お][ン:ん][座:ざ]", 0, 5},
        NameCase{"ja", 3, 5, "オリオン座", "[オ:お][リ:り][オ:お][ン:ん][座:ざ]", 5, 5},
        NameCase{"ja", 0, 4, "ごつごつ小惑星", "ごつごつ[小惑星:しょうわくせい]", 0, 7},
        NameCase{"ja", 6, -1, "すいせい", "すいせい", 0, 4},
        NameCase{"ja", 6, 13, "ソーダキャンディ星",
                 "[ソ:そ][ー:ー][ダ:だ][キ:き][ャ:ゃ][ン:ん][デ:で][ィ:ぃ][星:せい]", 13, 9},
        NameCase{"ja", 24, 3, "ぶどうあめ玉", "ぶどうのあめ[玉:だま]", 3, 6},
        NameCase{"ja", 6, 17, "", "", 17, 0}, NameCase{"ja", 115, 0, "", "", 0, 0},
        NameCase{"ja", -1, 0, "", "", 0, 0},
        NameCase{"en", 44, 0, "Pitter Patter ", "Pitter Patter ", 0, 14},
        NameCase{"en", 14, 3, "Kelly the Jelly Fish", "Kelly the Jelly Fish", 3, 20},
        NameCase{"en", 1, 9, "Baby stars", "Baby stars", 0, 10},
        NameCase{"en", 2, 8, "", "", 8, 0}),
    [](const auto& info) { return std::string(info.param.language) + std::to_string(info.index); });

// Number 6 has variants 0 to 16, so 17 is the first one past the end. The caller can tell a miss
// only by the strings staying as they were.
TEST(ObjectNameLookup, UnknownPairsLeaveTheCallersNames) {
  for (const char* language : {"ja", "en", "fr"}) {
    int no2 = 17;
    std::string name = "kept", name2 = "kept2";
    Catalog::namesIn(language, 6, no2, name, name2);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(name2, "kept2");
    EXPECT_EQ(no2, 17);
  }
}

// The same two strings serve all three calls, so each language has to replace what the one before
// it left.
TEST(ObjectNameLookup, EnglishGivesTheSameNameTwiceAndJapaneseThePlainAndMarkedName) {
  int no2 = 0;
  std::string name, name2;
  Catalog::namesIn("en", 7, no2, name, name2);
  EXPECT_EQ(name, "Cat Planet");
  EXPECT_EQ(name2, "Cat Planet");
  Catalog::namesIn("fr", 7, no2, name, name2);
  EXPECT_EQ(name, "Planète chat");
  EXPECT_EQ(name2, "Planète chat");
  Catalog::namesIn("ja", 7, no2, name, name2);
  EXPECT_EQ(name, "ねこ星");
  EXPECT_EQ(name2, "ねこ[星:せい]");
}

// The category table by object number, written out independently of the catalog rows.
int expectedCategory(int no) {
  // Both ends are inclusive.
  auto in = [no](int from, int to) { return no >= from && no <= to; };
  if (no == 21 || no == 22 || in(34, 53)) return Category::kAlien;
  if (in(14, 16)) return Category::kVehicle;
  if (in(0, 2) || no == 13 || no == 24 || no == 25) return Category::kFloating;
  if (in(6, 12) || in(26, 33) || in(54, 57)) return Category::kPlanet;
  if (in(3, 5) || in(58, 114)) return Category::kConstellation;
  if (in(17, 20) || no == 23) return Category::kStrange;
  return -1;
}

// The loop runs past both ends of 0 to 114 to reach the -1 answer. Variant 99 belongs to no kind,
// which shows that the category follows from the number alone.
TEST(FilterNo, EveryNumberHasItsCategoryAndOthersAnswerMinusOne) {
  for (int no = -3; no <= 120; ++no) {
    EXPECT_EQ(Catalog::categoryOf(no, 0), expectedCategory(no)) << no;
    EXPECT_EQ(Catalog::categoryOf(no, 99), expectedCategory(no)) << no;
  }
}

struct ValidationCase {
  int no, no2;
  bool valid;
  int no2After;
};

// A number without variants comes back with -1 whatever variant was given, and so does an unknown
// number. A number with variants keeps the given one even when it is refused: 57/2 is the last
// valid, 57/3 fails and stays 3. For such a number -1 is no kind, hence 12/-1 fails.
TEST(PicObjectsFromNo, ValidatesAKindAndClearsTheVariantOfPlainNumbers) {
  const ValidationCase cases[] = {
      {36, 0, true, -1}, {12, -1, false, -1}, {200, 0, false, -1}, {2, 7, true, 7},
      {6, 16, true, 16}, {6, 17, false, 17},  {13, 5, true, -1},   {-1, 0, false, -1},
      {57, 2, true, 2},  {57, 3, false, 3},   {114, -1, true, -1},
  };
  for (const ValidationCase& c : cases) {
    // isKnownKind writes to its arguments, so it gets copies and the case stays intact for the
    // messages.
    int no = c.no, no2 = c.no2;
    EXPECT_EQ(Catalog::isKnownKind(no, no2), c.valid) << c.no << "/" << c.no2;
    EXPECT_EQ(no, c.no);
    EXPECT_EQ(no2, c.no2After) << c.no << "/" << c.no2;
  }
}

// The pair is stored after the call, so the many variants tried for a plain number collapse into
// one entry with -1. That leaves 106 plain numbers plus 68 variants of the nine others, 174 in
// all.
TEST(PicObjectsFromNo, IsTrueForExactlyTheCatalogKinds) {
  std::set<std::pair<int, int>> kinds;
  for (int no = -2; no <= 120; ++no) {
    for (int no2 = -2; no2 <= 20; ++no2) {
      int n = no, v = no2;
      if (Catalog::isKnownKind(n, v)) kinds.insert({n, v});
    }
  }
  EXPECT_EQ(kinds.size(), 174u);
  EXPECT_TRUE(kinds.count({2, 7}));
  EXPECT_TRUE(kinds.count({36, -1}));
  EXPECT_FALSE(kinds.count({6, -1}));
}

}  // namespace
