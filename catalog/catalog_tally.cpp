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

// The tips in English; translations may carry reading aids and their own line breaks.
constexpr std::array<const char*, 8> kTips = {
    translatedLater("Have you seen all the aliens?"),
    translatedLater("Wish upon a shooting star"),
    translatedLater("Let's chase the rocket service vehicles!"),
    translatedLater("Is it true that there is a pink Earth?!"),
    translatedLater("Look for the floating gems\nscattered all around!"),
    translatedLater("What happens\nwhen you enter a black hole?"),
    translatedLater("Floating Candies! Yummy!!"),
    translatedLater("How many amusing constellations\nhave you found?"),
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
  std::size_t pick = 0;
  if (eng::Runtime* rt = eng::Runtime::current()) {
    pick = std::uniform_int_distribution<std::size_t>(0, kTips.size() - 1)(rt->random);
  }
  return Language::translate(kTips[pick]);
}

std::vector<std::string> Catalog::tips() {
  std::vector<std::string> all;
  for (const char* tip : kTips) all.push_back(Language::translate(tip));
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
