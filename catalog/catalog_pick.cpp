// SPDX-License-Identifier: GPL-3.0-or-later
// The random pick of the next object for the spawner.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "catalog/catalog.h"
#include "catalog/catalog_index.h"

namespace {

constexpr int kMaxPickAttempts = 1000;
constexpr int kGemNo = 2;
constexpr int kPlainPlanetsNo = 6;
constexpr int kRarePlanetVariant = 12;  // "きいろい星": drawn again once, so it is rare
constexpr int kAnyVariant = -2;         // in the draw tables: draw the variant as well

// The pick groups of Catalog::kPickGroups.
enum PickGroup { kAliens, kVehicles, kFloating, kPlanets, kZodiac, kStrange };

// Vehicles by draw: the shark rocket (15/5) only comes through the slot that draws any
// variant of 15, so it is rare.
// clang-format off
constexpr Vector2Int kVehicleDraws[] = {
    {14, 0}, {14, 1}, {14, 2}, {14, 3},
    {15, 0}, {15, 1}, {15, 2}, {15, 3}, {15, 4},
    {15, kAnyVariant},
    {15, 6}, {15, 7}, {15, 8},
    {16, 0}, {16, 1}, {16, 2}, {16, 3}};
// clang-format on
constexpr Vector2Int kFloatingDraws[] = {
    {0, -1}, {1, -1}, {kGemNo, kAnyVariant}, {24, kAnyVariant}, {25, kAnyVariant}, {13, -1}};
// Numbers whose recent pick rules out every variant.
constexpr int kVariantBlindNumbers[] = {kGemNo, 24, 25};

template <typename Table>
int drawFrom(const Table& table, std::mt19937& generator) {
  return Catalog::randomRange(0, static_cast<int>(std::size(table)), generator);
}

// A variant of a number with variants. The diamond, the last gem, is not drawn here: it only
// comes within a group of gems.
int drawVariant(int no, std::mt19937& generator) {
  const int variants = catalogVariantCount(no);
  return Catalog::randomRange(0, no == kGemNo ? variants - 1 : variants, generator);
}

Vector2Int fromDrawTable(Vector2Int drawn, std::mt19937& variantRandom) {
  if (drawn.y == kAnyVariant) drawn.y = drawVariant(drawn.x, variantRandom);
  return drawn;
}

Vector2Int drawOnce(std::mt19937& groupRandom, std::mt19937& numberRandom, std::mt19937& variantRandom) {
  switch (Catalog::kPickGroups[drawFrom(Catalog::kPickGroups, groupRandom)]) {
    case kAliens:
      return {Catalog::alienNumbers()[drawFrom(Catalog::alienNumbers(), numberRandom)], -1};
    case kVehicles:
      return fromDrawTable(kVehicleDraws[drawFrom(kVehicleDraws, numberRandom)], variantRandom);
    case kFloating:
      return fromDrawTable(kFloatingDraws[drawFrom(kFloatingDraws, numberRandom)], variantRandom);
    case kPlanets: {
      const int no = Catalog::planetNumbers()[drawFrom(Catalog::planetNumbers(), numberRandom)];
      if (catalogVariantCount(no) <= 1) return {no, -1};
      int no2 = drawVariant(no, variantRandom);
      if (no == kPlainPlanetsNo && no2 == kRarePlanetVariant) no2 = drawVariant(no, variantRandom);
      return {no, no2};
    }
    case kZodiac:
      return {Catalog::constellationNumbers()[drawFrom(Catalog::constellationNumbers(), numberRandom)], -1};
    case kStrange:
    default:
      return {catalogRows[Category::kStrange - 1][drawFrom(catalogRows[Category::kStrange - 1], numberRandom)].no, -1};
  }
}

bool isRecentPick(Vector2Int pick, const std::vector<Vector2Int>& recent) {
  const bool anyVariant =
      std::find(std::begin(kVariantBlindNumbers), std::end(kVariantBlindNumbers), pick.x) !=
      std::end(kVariantBlindNumbers);
  for (const Vector2Int& old : recent) {
    if (old.x == pick.x && (anyVariant || old.y == pick.y)) return true;
  }
  return false;
}

}  // namespace

const std::vector<int>& Catalog::alienNumbers() {
  static const std::vector<int> numbers = catalogNumbers(catalogRows[Category::kAlien - 1]);
  return numbers;
}

const std::vector<int>& Catalog::planetNumbers() {
  static const std::vector<int> numbers = catalogNumbers(catalogRows[Category::kPlanet - 1]);
  return numbers;
}

const std::vector<int>& Catalog::constellationNumbers() {
  static const std::vector<int> numbers = catalogNumbers(catalogRows[Category::kConstellation - 1]);
  return numbers;
}

int Catalog::randomRange(int min, int max, std::mt19937& generator) {
  if (max - min <= 1) return min;
  // The 53-bit real of the reference Mersenne Twister: 27 bits of a, then 26 of b.
  const double a = static_cast<double>(generator() >> 5);
  const double b = static_cast<double>(generator() >> 6);
  const double u = (a * 67108864.0 + b) / 9007199254740992.0;
  return static_cast<int>(std::floor(u * (max - min))) + min;
}

void Catalog::pickNext(int& no, int& no2, std::vector<Vector2Int>& recent,
                           std::mt19937& groupRandom, std::mt19937& numberRandom, std::mt19937& variantRandom) {
  Vector2Int pick{0, -1};
  for (int attempts = 0; attempts < kMaxPickAttempts;) {
    pick = drawOnce(groupRandom, numberRandom, variantRandom);
    if (!isRecentPick(pick, recent)) break;
    ++attempts;
  }
  // A list handed over longer than the memory is cut down to it as well.
  while (recent.size() >= static_cast<std::size_t>(Catalog::kRecentPicksAvoided)) {
    recent.erase(recent.begin());
  }
  recent.push_back(pick);
  no = pick.x;
  no2 = pick.y;
}
