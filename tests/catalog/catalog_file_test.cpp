// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog file: its rows read into the six categories, and a bad row is refused with the
// file and line it stands on.

#include <gtest/gtest.h>

#include "catalog/catalog_entries.h"

namespace {

// One kind in each category, as every catalog needs, after a comment line.
constexpr const char* kSmallCatalog = R"(# a comment
{"category": "alien", "no": 21, "no2": 0, "name": "Dolly Ribbon"}
{"category": "vehicle", "no": 14, "no2": 0, "name": "Silver UFO"}
{"category": "vehicle", "no": 14, "no2": 1, "name": "Purple UFO"}
{"category": "floating", "no": 24, "no2": 0, "name": "Grape Candy", "own_plain_name": true}
{"category": "planet", "no": 6, "no2": 0, "name": "Mercury"}
{"category": "constellation", "no": 3, "no2": 0, "name": "Orion"}
{"category": "strange", "no": 23, "no2": 0, "name": "Pitter Patter "}
)";

// Rows are filed under the category's place minus one, in the order alien, vehicle, floating,
// planet, constellation, strange. The two UFOs of number 14 therefore land in rows[1], with
// variant 1 second because it is listed second.
TEST(CatalogFile, RowsGoToTheirCategoryInOrder) {
  CatalogRowTable rows;
  std::string error;
  ASSERT_TRUE(readCatalogRows(kSmallCatalog, "objects.jsonl", rows, error)) << error;
  ASSERT_EQ(rows[1].size(), 2u);
  EXPECT_EQ(rows[1][1].no2, 1);
  EXPECT_EQ(rows[1][1].name, "Purple UFO");
  // Only the Grape Candy row carries own_plain_name. A row that leaves the key out reads as false,
  // not as an error.
  EXPECT_TRUE(rows[2][0].ownPlainName);
  EXPECT_FALSE(rows[0][0].ownPlainName);
  EXPECT_EQ(rows[5][0].name, "Pitter Patter ") << "a name keeps its blanks";
}

TEST(CatalogFile, ABadRowIsNamedByFileAndLine) {
  struct Case { const char* row; const char* problem; };
  for (const Case& c : {
           // Number 7 is free in the small catalog, so those rows fail only for the flaw they
           // show. The last three cases instead lean on Mercury, 6/0: the same pair again, variant
           // 2 where 1 is next, and an alien using a planet's number.
           Case{"not json", "objects.jsonl:9: not a JSON object"},
           Case{"[1, 2]", "objects.jsonl:9: a row is a JSON object"},
           Case{R"({"category": "comet", "no": 7, "no2": 0, "name": "x"})", "objects.jsonl:9: unknown category \"comet\""},
           Case{R"({"category": "planet", "no": -1, "no2": 0, "name": "x"})", "objects.jsonl:9: \"no\" is missing"},
           Case{R"({"category": "planet", "no": 7, "no2": 0.5, "name": "x"})", "objects.jsonl:9: \"no2\" is missing"},
           Case{R"({"category": "planet", "no": 7, "no2": 0, "name": ""})", "objects.jsonl:9: \"name\" is missing"},
           Case{R"({"category": "planet", "no": 7, "no2": 0, "name": "x", "look": 2})", "objects.jsonl:9: unknown key \"look\""},
           Case{R"({"category": "planet", "no": 7, "no2": 0, "name": "x", "own_plain_name": 1})", "own_plain_name"},
           Case{R"({"category": "planet", "no": 6, "no2": 0, "name": "Again"})", "objects.jsonl:9: object 6/0 is given twice"},
           Case{R"({"category": "planet", "no": 6, "no2": 2, "name": "Gap"})", "objects.jsonl:9: object 6/2 skips a variant: next is 1"},
           Case{R"({"category": "alien", "no": 6, "no2": 1, "name": "Moved"})", "objects.jsonl:9: object 6 is in two categories"},
       }) {
    CatalogRowTable rows;
    std::string error;
    EXPECT_FALSE(readCatalogRows(std::string(kSmallCatalog) + c.row + "\n", "objects.jsonl", rows, error)) << c.row;
    // A substring match lets a case give only part of the message, as the own_plain_name case
    // does.
    EXPECT_NE(error.find(c.problem), std::string::npos) << c.row << ": " << error;
  }
}

TEST(CatalogFile, EveryCategoryHasAKind) {
  CatalogRowTable rows;
  std::string error;
  // The one row is valid, so reading fails only once the whole text is seen. The message names the
  // first empty category in order, vehicle after alien, and carries no line because no single row
  // is at fault.
  EXPECT_FALSE(readCatalogRows(R"({"category": "alien", "no": 21, "no2": 0, "name": "Dolly Ribbon"})", "objects.jsonl",
                               rows, error));
  EXPECT_EQ(error, "objects.jsonl: no vehicle in the catalog");
}

}  // namespace
