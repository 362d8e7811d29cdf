// SPDX-License-Identifier: GPL-3.0-or-later
// The collection tally behind the research summary, its tip messages, and the developer table
// of every tally key.

#include <algorithm>
#include <random>
#include <vector>

#include "base/language.h"
#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "catalog/catalog_index.h"
#include "catalog/vector2_int.h"
#include "engine/runtime/runtime.h"

namespace {

// Japanese tips carry their reading aids as written; the rule for names does not apply.
constexpr std::array<const char*, 8> kTipsJa = {
    "[宇宙人:うちゅうじん]、[全員:ぜんいん]に[会:あ]えたかな？",
    "[流:なが]れ[星:ぼし]を[撮影:さつえい]したら[願:ねが]い[事:ごと]が[叶:かな]うかも？",
    "[働:はたら]く[車:くるま]ロケットを[追:お]いかけよう！",
    "[ピ:ぴ][ン:ん][ク:く][色:いろ]の[地球:ちきゅう]があるってうわさ！",
    "[宇宙:うちゅう]に[散:ち]らばる[宝石:ほうせき]を[探:さが]そう！",
    "[ブ:ぶ][ラ:ら][ッ:っ][ク:く][ホ:ほ][ー:ー][ル:る]に[入:はい]るとどうなる？",
    "[宇宙:うちゅう]を[漂:ただよ]うお[菓子:かし]、おいしそう！",
    "おもしろ[星座:せいざ]をいくつ[見:み]つけた？",
};
constexpr std::array<const char*, 8> kTipsEn = {
    "Have you seen all the aliens?",
    "Wish upon a shooting star",
    "Let's chase the rocket service vehicles!",
    "Is it true that there is a pink Earth?!",
    "Look for the floating gems\nscattered all around!",
    "What happens\nwhen you enter a black hole?",
    "Floating Candies! Yummy!!",
    "How many amusing constellations\nhave you found?",
};

// The developer table lists the rows in this order of categories.
constexpr std::array<int, 6> kZeroCountCategories = {
    Category::kFloating, Category::kConstellation, Category::kPlanet,
    Category::kVehicle,  Category::kStrange,       Category::kAlien};

}  // namespace

std::string Catalog::tally(const std::vector<Vector2Int>& subjects,
                           std::vector<Vector2Int>& foundAndTotal) {
  std::array<std::vector<bool>, catalogRows.size()> found;
  for (std::size_t row = 0; row < catalogRows.size(); ++row) {
    found[row].assign(catalogRows[row].size(), false);
  }
  for (const Vector2Int& subject : subjects) {
    if (const auto place = findCatalogPlace(subject.x, subject.y)) {
      found[place->category - 1][place->slot] = true;
    }
  }
  for (const auto& row : found) {
    foundAndTotal.push_back({static_cast<int>(std::count(row.begin(), row.end(), true)), static_cast<int>(row.size())});
  }
  return Catalog::randomTip();
}

std::string Catalog::randomTip() {
  const auto& tips = Language::isJapanese() ? kTipsJa : kTipsEn;
  std::size_t pick = 0;
  if (eng::Runtime* rt = eng::Runtime::current()) {
    pick = std::uniform_int_distribution<std::size_t>(0, tips.size() - 1)(rt->random);
  }
  return tips[pick];
}

std::vector<std::string> Catalog::tips() {
  std::vector<std::string> all;
  for (const char* tip : Language::isJapanese() ? kTipsJa : kTipsEn) all.push_back(tip);
  return all;
}

nlohmann::ordered_map<int, int> Catalog::zeroCounts() {
  nlohmann::ordered_map<int, int> counts;
  for (int category : kZeroCountCategories) {
    // Each number once, where it first shows in the row, with all its variants in order.
    for (const CatalogEntry& e : catalogRows[category - 1]) {
      const int variants = catalogVariantCount(e.no);
      for (int v = 0; v < variants; ++v) counts.emplace(Catalog::tallyKey(e.no, v), 0);
    }
  }
  return counts;
}
