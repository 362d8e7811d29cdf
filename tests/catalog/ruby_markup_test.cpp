// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting the reading markup out of a display text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/ruby_text.h"

namespace {

// Feeds marked text to RubyText::plainText and checks both results: the returned text without
// markup, and the groups left in the RubyText object. A group written [base:reading] shrinks to
// its base, whose position in the plain text is recorded with the reading. The recorded entries
// are copied into Group values up to groupCount, so whole lists can be compared. Incomplete markup
// is expected back unchanged.
struct Group {
  // Inclusive positions in characters of the plain text, not bytes: after the four kana of ごつごつ,
  // 小惑星 is 4 to 6. An empty base gives last = first - 1.
  int first, last;
  std::string reading;
  bool operator==(const Group&) const = default;
};

struct CutCase {
  const char* name;
  std::string marked;
  std::string plain;
  std::vector<Group> groups;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
std::ostream& operator<<(std::ostream& os, const Group& g) {
  return os << "(" << g.first << ", " << g.last << ", " << g.reading << ")";
}

class CutRuby : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutRuby, GivesThePlainTextAndTheGroups) {
  const CutCase& c = GetParam();
  // A new object for each case, because plainText adds to the groups already counted.
  RubyText ruby;
  EXPECT_EQ(ruby.plainText(c.marked), c.plain);
  std::vector<Group> got;
  for (int j = 0; j < ruby.groupCount; ++j) got.push_back({ruby.groups[j].firstChar, ruby.groups[j].lastChar, ruby.groups[j].reading});
  EXPECT_EQ(got, c.groups);
}

// In [[漢:かん] the first bracket stays as text, so the base lands at position 1.
INSTANTIATE_TEST_SUITE_P(
    Markup, CutRuby,
    ::testing::Values(
        CutCase{"Empty", "", "", {}},
        CutCase{"EnglishName", "Saturn", "Saturn", {}},
        CutCase{"KanaOnly", "ごつごつ", "ごつごつ", {}},
        CutCase{"GroupAtTheStart", "[宇宙:うちゅう]に", "宇宙に", {{0, 1, "うちゅう"}}},
        CutCase{"GroupAfterKana", "ごつごつ[小惑星:しょうわくせい]", "ごつごつ小惑星", {{4, 6, "しょうわくせい"}}},
        CutCase{"OneGroupPerCharacter", "[ソ:そ][ー:ー][ダ:だ]", "ソーダ",
                {{0, 0, "そ"}, {1, 1, "ー"}, {2, 2, "だ"}}},
        CutCase{"GroupsWithTextBetween", "[赤:あか]い[星:ほし]とUFO", "赤い星とUFO",
                {{0, 0, "あか"}, {2, 2, "ほし"}}},
        CutCase{"TwoLines", "ひかる\n[月:つき]", "ひかる\n月", {{4, 4, "つき"}}},
        CutCase{"EmptyReading", "[星:]", "星", {{0, 0, ""}}},
        CutCase{"EmptyBase", "あ[:よみ]い", "あい", {{1, 0, "よみ"}}},
        CutCase{"UnclosedBracket", "[小惑星", "[小惑星", {}},
        CutCase{"NoColon", "[小惑星]", "[小惑星]", {}},
        CutCase{"NoClosingBracket", "[小惑星:しょうわくせい", "[小惑星:しょうわくせい", {}},
        CutCase{"MarksInTheWrongOrder", "]:[", "]:[", {}},
        CutCase{"ColonBeforeTheGroup", "じこく:[今:いま]", "じこく:今", {{4, 4, "いま"}}},
        CutCase{"ClosedBracketBeforeTheGroup", "[x] [漢:かん]", "[x] 漢", {{4, 4, "かん"}}},
        CutCase{"DoubledOpeningBracket", "[[漢:かん]", "[漢", {{1, 1, "かん"}}},
        CutCase{"SecondColonInTheReading", "[漢:か:ん]", "[漢:か:ん]", {}},
        CutCase{"HalfAGroupAfterAWholeOne", "[月:つき]と[星", "月と[星", {{0, 0, "つき"}}}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// Three groups too many are still cut down to their bases, but groupCount stops at the limit. With
// one character per base, the last recorded group starts at kMaxGroups - 1.
TEST(CutRubyLimits, GroupsPastTheLimitKeepTheirBaseButNoReading) {
  std::string marked, plain;
  for (int i = 0; i < RubyText::kMaxGroups + 3; ++i) {
    marked += "[星:ほし]";
    plain += "星";
  }
  RubyText ruby;
  EXPECT_EQ(ruby.plainText(marked), plain);
  ASSERT_EQ(ruby.groupCount, RubyText::kMaxGroups);
  EXPECT_EQ(ruby.groups[RubyText::kMaxGroups - 1].firstChar, RubyText::kMaxGroups - 1);
}

TEST(CutRubyLimits, GroupsAreAddedAfterThoseAlreadyCounted) {
  RubyText ruby;
  ruby.plainText("[月:つき]");
  ruby.plainText("[星:ほし]");
  ASSERT_EQ(ruby.groupCount, 2);
  EXPECT_EQ(ruby.groups[0].reading, "つき");
  EXPECT_EQ(ruby.groups[1].reading, "ほし");
}

}  // namespace
