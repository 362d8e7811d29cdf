// SPDX-License-Identifier: GPL-3.0-or-later
// The checked-in catalog: its shape, the picking tables drawn from it, and every marked name
// against the reading-aid rule.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "engine/render/font_library.h"

namespace {

// The pointers lead into catalogRows itself, so both loops must go by reference; a copied row
// would leave them dangling. They hold only while the rows stay unchanged.
std::vector<const CatalogEntry*> allEntries() {
  std::vector<const CatalogEntry*> entries;
  for (const auto& row : catalogRows) {
    for (const CatalogEntry& e : row) entries.push_back(&e);
  }
  return entries;
}

// The six sizes add up to 174, the number of kinds that the picking, printing and tally tests also
// count on.
TEST(CatalogShape, RowsVariantsAndNumbersAreThoseOfTheGame) {
  std::vector<std::size_t> rowSizes;
  for (const auto& row : catalogRows) rowSizes.push_back(row.size());
  EXPECT_EQ(rowSizes, (std::vector<std::size_t>{22, 17, 31, 39, 60, 5}));

  std::map<int, std::set<int>> variants;
  for (const CatalogEntry* e : allEntries()) {
    // insert reports false in second when the variant is already there, which is how a pair given
    // twice shows up.
    EXPECT_TRUE(variants[e->no].insert(e->no2).second) << "repeated " << e->no << "/" << e->no2;
  }
  // 115 different numbers with 0 as the lowest and 114 as the highest leave no room for a gap.
  ASSERT_EQ(variants.size(), 115u);
  EXPECT_EQ(variants.begin()->first, 0);
  EXPECT_EQ(variants.rbegin()->first, 114);
  // Lists the numbers with more than one variant and how many each has; any number not found here
  // must have exactly one. A catalog change that adds a variant has to raise its count.
  const std::map<int, int> withVariants = {{2, 8},  {6, 17},  {12, 3}, {14, 4}, {15, 9},
                                           {16, 4}, {24, 15}, {25, 5}, {57, 3}};
  for (const auto& [no, set] : variants) {
    const auto it = withVariants.find(no);
    const int count = it == withVariants.end() ? 1 : it->second;
    EXPECT_EQ(static_cast<int>(set.size()), count) << no;
    // Together with the size check this rules out gaps: 17 different variants from 0 up, the
    // highest being 16, must be 0 to 16.
    EXPECT_EQ(*set.rbegin(), count - 1) << no << " has variants 0 … count - 1";
  }
}

std::vector<int> repeated(int no, int times) { return std::vector<int>(times, no); }
// Includes both ends, and is empty when from lies above to.
std::vector<int> span(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}
// Keeps the order of the parts, since the picking tables are compared element by element.
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}
// Copies a fixed-size table into a vector so that it compares with what join builds.
template <typename Array>
std::vector<int> asVector(const Array& a) {
  return {a.begin(), a.end()};
}

// A number's weight is how often it stands in its table. Planet 6 stands 17 times, once for each
// variant, among 39 entries; 12 and 57 stand three times each. Constellations and aliens have no
// variants and stand once.
TEST(PickingTables, HoldTheWeightedNumbers) {
  EXPECT_EQ(Catalog::alienNumbers(), join({{21, 22}, span(34, 53)}));
  EXPECT_EQ(Catalog::planetNumbers(), join({repeated(6, 17), span(7, 11), repeated(12, 3),
                                                  span(26, 33), span(54, 56), repeated(57, 3)}));
  EXPECT_EQ(Catalog::constellationNumbers(), join({span(3, 5), span(58, 114)}));
  // Groups count from 0, one below their category. Five groups with seven entries and one with a
  // single entry make 36, so the strange group has a 1 in 36 share.
  EXPECT_EQ(
      asVector(Catalog::kPickGroups),
      join({repeated(0, 7), repeated(1, 7), repeated(2, 7), repeated(3, 7), repeated(4, 7), {5}}));
}

// --- the reading-aid rule ---

bool isKanji(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
// The long vowel sign ー lies outside this range, which is why ruleBreach handles it in a branch of
// its own.
bool isKatakanaLetter(char32_t c) { return c >= 0x30A1 && c <= 0x30F6; }
bool isHiragana(char32_t c) { return c >= 0x3041 && c <= 0x3096; }
constexpr char32_t kLongVowel = U'ー';

// An unmarked segment holds exactly one character. A marked one has a base and a reading, neither
// of them empty, so callers may use the first and last character of a base without a check.
struct Segment {
  std::u32string base;     // the text, or the annotated base
  std::u32string reading;  // empty outside brackets
  bool marked = false;
};

// Splits a marked name into plain characters and [base:reading] groups; false when malformed.
bool parseMarked(const std::u32string& text, std::vector<Segment>& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Groups are consumed whole below, so a colon or closing bracket met here stands outside any
    // group.
    if (text[i] == U':' || text[i] == U']') return false;
    if (text[i] != U'[') {
      out.push_back({{text[i]}, {}, false});
      continue;
    }
    const std::size_t colon = text.find(U':', i);
    const std::size_t close = text.find(U']', i);
    // A colon beyond the closing bracket belongs to later text, as in [a]b:c, so this group has no
    // reading.
    if (colon == std::u32string::npos || close == std::u32string::npos || colon > close)
      return false;
    Segment s{text.substr(i + 1, colon - i - 1), text.substr(colon + 1, close - colon - 1), true};
    // The closing bracket found is the first one, so only a nested opening bracket or a second
    // colon can still hide inside: [a:b:c] would give the reading b:c.
    for (char32_t c : s.base + s.reading) {
      if (c == U'[' || c == U':') return false;
    }
    if (s.base.empty() || s.reading.empty()) return false;
    out.push_back(s);
    // The loop's own step then moves past the closing bracket.
    i = close;
  }
  return true;
}

// Drops the readings, which should leave the plain name.
std::u32string plainOf(const std::vector<Segment>& segments) {
  std::u32string plain;
  for (const Segment& s : segments) plain += s.base;
  return plain;
}

// Empty text answers false, so it cannot pass as all kanji or all hiragana.
bool allOf(const std::u32string& text, bool (*test)(char32_t)) {
  for (char32_t c : text) {
    if (!test(c)) return false;
  }
  return !text.empty();
}

// Why a marked name breaks the rule, or empty when it follows it.
std::string ruleBreach(const std::vector<Segment>& segments) {
  bool afterMarkedKana = false;  // previous segment was a marked katakana or marked long vowel
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const Segment& s = segments[k];
    if (!s.marked) {
      const char32_t c = s.base[0];
      if (isKanji(c)) return "kanji without reading";
      if (isKatakanaLetter(c)) return "katakana without reading";
      // After [ソ:そ] a bare ー is a breach, while in ゆー it follows hiragana and may stay bare.
      if (c == kLongVowel && afterMarkedKana) return "long vowel after katakana without mark";
      afterMarkedKana = false;
      continue;
    }
    // A katakana group holds one letter. A longer katakana base matches no branch and ends in the
    // last return.
    if (s.base.size() == 1 && isKatakanaLetter(s.base[0])) {
      // Hiragana sit 0x60 below their katakana: ソ is 0x30BD and its reading そ is 0x305D.
      if (s.reading != std::u32string{static_cast<char32_t>(s.base[0] - 0x60)}) {
        return "katakana with a reading other than its hiragana";
      }
      afterMarkedKana = true;
    } else if (s.base == std::u32string{kLongVowel}) {
      if (s.reading != s.base) return "long vowel with another reading";
      if (!afterMarkedKana) return "long vowel marked without katakana before it";
      // The flag stays set, so a second ー right after this one needs a mark as well.
      afterMarkedKana = true;
    } else if (allOf(s.base, isKanji)) {
      if (!allOf(s.reading, isHiragana)) return "kanji reading not in hiragana";
      // Applies only when 座 is the whole base; a longer group containing it may have another
      // reading.
      if (s.base == U"座" && s.reading != U"ざ") return "座 not read ざ";
      if (s.base == U"星人" && s.reading != U"せいじん") return "星人 not read せいじん";
      // Neighbouring kanji must share one group. Bare kanji before this segment has already
      // returned above, but bare kanji after it is reported here as a split.
      const bool kanjiBefore = k > 0 && isKanji(segments[k - 1].base.back());
      const bool kanjiAfter = k + 1 < segments.size() && isKanji(segments[k + 1].base.front());
      if (kanjiBefore || kanjiAfter) return "kanji group split";
      afterMarkedKana = false;
    } else {
      return "marked base that is neither kanji nor katakana";
    }
  }
  return {};
}

// The three names given literally instead of by the rule.
const std::map<std::pair<int, int>, std::string> kLiteralMarkedNames = {
    {{24, 3}, "ぶどうのあめ[玉:だま]"},
    {{112, 0}, "[ブ:ぶ][ル:る][ド:ど][ー:ー][座:ざ][ー:ー]"},
    {{114, 0}, "[ク:く][ル:る][ー:ー][座:ざ][ー:ー]"},
};

TEST(MarkedNames, EveryNameFollowsTheReadingAidRule) {
  for (const CatalogEntry* e : allEntries()) {
    int no2 = e->no2;
    std::string ja, jaMarked;
    Catalog::namesIn("ja", e->no, no2, ja, jaMarked);
    SCOPED_TRACE(std::to_string(e->no) + "/" + std::to_string(e->no2) + " " + jaMarked);
    std::vector<Segment> segments;
    // Decoding first makes each element one character, which the ranges and the single-letter test
    // depend on.
    ASSERT_TRUE(parseMarked(eng::decodeUtf8(jaMarked), segments));
    // The lookup uses the entry's own variant, since namesIn may have changed the local one.
    const auto literal = kLiteralMarkedNames.find({e->no, e->no2});
    if (literal != kLiteralMarkedNames.end()) {
      EXPECT_EQ(jaMarked, literal->second);
      // 24/3 has an extra の in its marked form, so its bases cannot spell the plain name. The
      // other two literal names break only the long vowel rule, with a marked ー after 座, and must
      // still match.
      if (e->no != 24) {
        EXPECT_EQ(plainOf(segments), eng::decodeUtf8(ja));
      }
      continue;
    }
    EXPECT_EQ(plainOf(segments), eng::decodeUtf8(ja));
    EXPECT_EQ(ruleBreach(segments), "");
  }
}

// Each text is well formed for parseMarked, so only ruleBreach can object. It reports the first
// breach it meets: in [ソ:そ]ーダ the bare ー is named before the bare ダ is reached.
TEST(MarkedNames, TheRuleCheckCatchesBreaches) {
  const std::pair<const char*, const char*> bad[] = {
      {"ねこ星", "kanji without reading"},
      {"[ソ:そ]ーダ", "long vowel after katakana without mark"},
      {"[ソ:ぞ]", "katakana with a reading other than its hiragana"},
      {"[小:ちい][秋:あき]", "kanji group split"},
      {"おばけ[座:ざあ]", "座 not read ざ"},
      {"ゆー[ー:ー]", "long vowel marked without katakana before it"},
      {"[ね:ね]", "marked base that is neither kanji nor katakana"},
  };
  for (const auto& [text, breach] : bad) {
    std::vector<Segment> segments;
    ASSERT_TRUE(parseMarked(eng::decodeUtf8(text), segments)) << text;
    EXPECT_EQ(ruleBreach(segments), breach) << text;
  }
}

// Reads the name straight from the entry. Square brackets belong to the reading marks and would
// show up as text in an English name.
TEST(EnglishNames, AreGivenAndCarryNoMarkup) {
  for (const CatalogEntry* e : allEntries()) {
    const std::string en = e->name;
    EXPECT_FALSE(en.empty());
    EXPECT_EQ(en.find_first_of("[]"), std::string::npos) << en;
  }
}

}  // namespace
