// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object catalog: numbering, categories, names, the random pick of the next object and
// the collection tally. Stateless: what must last lives in the preference store.

#include <array>
#include <nlohmann/ordered_map.hpp>
#include <random>
#include <string>
#include <vector>

#include "catalog/catalog_entries.h"
#include "catalog/vector2_int.h"

/// The categories: the book's filter and the rows of the tally.
struct Category {
  static constexpr int kAll = 0;  // every picture; book filter only
  static constexpr int kAlien = 1;
  static constexpr int kVehicle = 2;
  static constexpr int kFloating = 3;
  static constexpr int kPlanet = 4;
  static constexpr int kConstellation = 5;
  static constexpr int kStrange = 6;
  static constexpr int kCount = 7;
};

class Catalog {
 public:
  // --- object identity ---
  /// The key of an object kind in the tally and the first-play queue: no * 100 + no2, with a
  /// negative no2 read as 0 (e.g. 1505 for 15/5).
  static constexpr int kTallyKeyBase = 100;
  static constexpr int tallyKey(int no, int no2) {
    return no * kTallyKeyBase + (no2 < 0 ? 0 : no2);
  }

  // --- picking tables ---
  /// Pick groups 0 aliens, 1 vehicles, 2 floating things, 3 planets, 4 constellations (7/36
  /// each) and 5 strange phenomena (1/36).
  static constexpr std::array<int, 36> kPickGroups = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                                      1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3,
                                                      3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5};
  // The number tables are the catalog rows' numbers, so each planet variant weighs one entry.
  static const std::vector<int>& alienNumbers();
  static const std::vector<int>& planetNumbers();
  static const std::vector<int>& constellationNumbers();
  /// How many recent picks the random pick avoids.
  static constexpr int kRecentPicksAvoided = 10;

  // --- names ---
  /// The names of (no, no2) in the game's language: name plain, name2 as captions show it (with
  /// reading aids where the language has them, else the same). A negative no2 becomes 0.
  /// charCount is name's length in UTF-16 units. Unknown pairs give empty names.
  static void objectName(int& no, int& no2, std::string& name, std::string& name2, int& charCount);
  /// The plain name and the name as captions show it in the language `code`; names stay as
  /// they were when the pair is unknown. The floating things without variants (0, 1, 13) set
  /// no2 to 0.
  static void namesIn(const std::string& code, int no, int& no2, std::string& name, std::string& name2);
  /// Category 1-6 of the number, or -1 with a developer log line.
  static int categoryOf(int no, int no2);

  // --- collection tally ---
  /// Appends (found, total) for each category 1-6 over the photographed pairs, and returns a
  /// tip message.
  static std::string tally(const std::vector<Vector2Int>& subjects, std::vector<Vector2Int>& foundAndTotal);
  /// One of eight tips in the game's language, with line breaks in place.
  static std::string randomTip();
  /// All the tips of the game's language, with line breaks in place, in a fixed order.
  static std::vector<std::string> tips();
  /// Every tally key (no * 100 + no2) with count 0, for the spawner's developer count.
  static nlohmann::ordered_map<int, int> zeroCounts();

  // --- random pick ---
  /// The next object: a random kind that is not among the recent picks (oldest first) when
  /// one is found within 1000 tries; appended to recent, which keeps at most 10 entries.
  /// Numbers without variants come with no2 = -1.
  static void pickNext(int& no, int& no2, std::vector<Vector2Int>& recent, std::mt19937& groupRandom,
                       std::mt19937& numberRandom, std::mt19937& variantRandom);
  /// Uniform in [min, max) from the generator's 53-bit real; min, without a draw, for a range
  /// of at most one value.
  static int randomRange(int min, int max, std::mt19937& generator);
  /// True for a catalog kind. Numbers without variants get no2 = -1.
  static bool isKnownKind(int& no, int& no2);
};
