// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalog of the game: scene names and their music numbers, and the object catalog —
// numbering, categories, names, the random pick of the next object, the research request from
// the picture book, the first-play queue and the collection tally. Stateless: what must last
// lives in the preference store.

#include <array>
#include <nlohmann/ordered_map.hpp>
#include <random>
#include <string>
#include <vector>

#include "catalog/app_define_entries.h"
#include "catalog/vector2_int.h"

class AppDefine {
 public:
  static constexpr const char* Scene_Title = "s01_Title";
  static constexpr const char* Scene_Choice = "s02_Choice";
  static constexpr const char* Scene_Factory = "s03_Factory";
  static constexpr const char* Scene_Launch = "s04_Launch";
  static constexpr const char* Scene_Game = "s05_Game";
  static constexpr const char* Scene_Book = "s06_Book";
  static constexpr const char* Scene_Loading = "s99_Loading";

  static constexpr int Bgm_Title = 0;
  static constexpr int Bgm_Choice = 1;
  static constexpr int Bgm_Factory = 2;
  static constexpr int Bgm_Launch = 3;
  static constexpr int Bgm_Game = 4;
  static constexpr int Bgm_Book = 5;
  static constexpr int Bgm_Loading = 6;

  // --- categories (the book's filter and the rows of the tally) ---
  static constexpr int _OF0_ALL = 0;  // every picture; book filter only
  static constexpr int _OF1_ALIEN = 1;
  static constexpr int _OF2_VEHICLE = 2;
  static constexpr int _OF3_FLOAT = 3;
  static constexpr int _OF4_PLANET = 4;
  static constexpr int _OF5_ZODIAC = 5;
  static constexpr int _OF6_STRANGE = 6;
  static constexpr int _ObjectFilterMax = 7;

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
  static constexpr std::array<int, 36> arySortGroup = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                                       1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3,
                                                       3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5};
  // The number tables are the catalog rows' numbers, so each planet variant weighs one entry.
  static constexpr auto aryAlien = catalogNumbers(catalogAliens);
  static constexpr auto aryPlanet = catalogNumbers(catalogPlanets);
  static constexpr auto aryZodiac = catalogNumbers(catalogZodiac);
  /// How many recent picks the random pick avoids.
  static constexpr int _RememberOldObjectsCount = 10;
  /// Distance in body-panel units within which a black hole pulls the rocket.
  static constexpr float _BLACK_HOLE_GRAVITY_RANGE = 1500.0f;

  // --- preference keys ---
  static constexpr const char* kKeyResearcher = "DICRESEARCHER";
  static constexpr const char* kKeyResearchNo1 = "DICRESEARCHNO1";
  static constexpr const char* kKeyResearchNo2 = "DICRESEARCHNO2";
  static constexpr const char* kKeyFirstPlayQueued = "APPDEF_FIRSTPLAY";
  static constexpr std::array<const char*, 5> kKeyNextObj = {"APPDEF_NEXTOBJ1", "APPDEF_NEXTOBJ2",
                                                             "APPDEF_NEXTOBJ3", "APPDEF_NEXTOBJ4",
                                                             "APPDEF_NEXTOBJ5"};

  // --- names ---
  /// The names of (no, no2) in the game's language: name plain, name2 with reading aids (the
  /// English name twice). A negative no2 becomes 0. mojiCnt is name's length in UTF-16 units.
  /// Unknown pairs give empty names.
  static void getObjectName(int& no, int& no2, std::string& name, std::string& name2, int& mojiCnt);
  /// Plain and marked Japanese name; names stay as they were when the pair is unknown.
  /// The floating things without variants (0, 1, 13) set no2 to 0.
  static void getObjectNameJp(int no, int& no2, std::string& name, std::string& name2);
  /// The English name twice; otherwise as getObjectNameJp.
  static void getObjectNameEng(int no, int& no2, std::string& name, std::string& name2);
  /// Category 1-6 of the number, or -1 with a developer log line.
  static int getFilterNo(int no, int no2);

  // --- collection tally ---
  /// Appends (found, total) for each category 1-6 over the photographed pairs, and returns a
  /// tip message.
  static std::string getSummaryDataFromDefine(const std::vector<Vector2Int>& codeLst,
                                              std::vector<Vector2Int>& retLst);
  /// One of eight tips in the game's language, with line breaks in place.
  static std::string getSummaryMsg();
  /// All the tips of the game's language, with line breaks in place, in a fixed order.
  static std::vector<std::string> summaryTips();
  /// Every tally key (no * 100 + no2) with count 0, for the spawner's developer count.
  static nlohmann::ordered_map<int, int> debugDic();

  // --- random pick ---
  /// The next object: a random kind that is not among the recent picks (oldest first) when
  /// one is found within 1000 tries; appended to makedList, which keeps at most 10 entries.
  /// Numbers without variants come with no2 = -1.
  static void picObjects(int& no, int& no2, std::vector<Vector2Int>& makedList,
                         std::mt19937& mtrCate1, std::mt19937& mtrNo1, std::mt19937& mtrNo2);
  /// Uniform in [min, max) from the generator's 53-bit real; min, without a draw, for a range
  /// of at most one value.
  static int RandomRange(int min, int max, std::mt19937& rand);
  /// True for a catalog kind. Numbers without variants get no2 = -1.
  static bool picObjectsFromNo(int& no, int& no2);

  // --- research request and first-play queue (preference store) ---
  static void setDicResearch(int no, int no2);
  /// The pending request, used once; false with no = no2 = -1 when none.
  static bool getDicResearch(int& no, int& no2);
  /// Writes the first-play queue once per installation.
  static void setFirstPlayData();
  /// Takes the next first-play entry; false with no = no2 = -1 when the queue is used up.
  static bool getFirstPlayData(int& no, int& no2);
};
