// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog as JSON lines.

#include "catalog/catalog_print.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog.h"

namespace {

// Checks the return value of 0 and splits the output at newlines. The newline after the last entry
// adds no empty line, so the size of the result is the number of entries.
std::vector<std::string> printedLines() {
  std::ostringstream out;
  EXPECT_EQ(printCatalog(out), 0);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PrintCatalog, OneReadableLinePerEntry) {
  const std::vector<std::string> lines = printedLines();
  ASSERT_EQ(lines.size(), 174u);
  // The three categories before the planets hold 22 + 17 + 31 lines. Number 6 then fills slots 0
  // to 16 with its variants, which puts number 7 at slot 17.
  EXPECT_EQ(lines[22 + 17 + 31 + 17],
            R"({"no": 7, "no2": 0, "category": 4, "slot": 17, "ja": "ねこ星", )"
            R"("ja_marked": "ねこ[星:せい]", "en": "Cat Planet"})");
  EXPECT_EQ(lines.front(),
            R"({"no": 21, "no2": 0, "category": 1, "slot": 0, "ja": "つけまリボン星人", )"
            R"("ja_marked": "つけま[リ:り][ボ:ぼ][ン:ん][星人:せいじん]", "en": "Dolly Ribbon"})");
}

TEST(PrintCatalog, LinesAreJsonInCategoryAndSlotOrderWithTheCatalogNames) {
  int category = 1, slot = 0;
  for (const std::string& line : printedLines()) {
    // With exceptions switched off, bad JSON comes back as a discarded value. The ordered type
    // keeps the keys as written, so the comparison below checks their order too.
    const auto object = nlohmann::ordered_json::parse(line, nullptr, false);
    ASSERT_FALSE(object.is_discarded()) << line;
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"no", "no2", "category", "slot", "ja", "ja_marked", "en"}));
    // The expected category rises by one at most, so a skipped category or a step back fails the
    // check that follows.
    if (object["category"] != category) {
      ++category;
      slot = 0;
    }
    EXPECT_EQ(object["category"], category) << line;
    EXPECT_EQ(object["slot"], slot++) << line;

    // namesIn takes the variant by reference and may change it, so it needs a variable of its own.
    int no2 = object["no2"];
    std::string ja, marked, en, en2;
    Catalog::namesIn("ja", object["no"], no2, ja, marked);
    Catalog::namesIn("en", object["no"], no2, en, en2);
    EXPECT_EQ(object["ja"], ja);
    EXPECT_EQ(object["ja_marked"], marked);
    EXPECT_EQ(object["en"], en) << "blanks kept, as in \"Pitter Patter \"";
  }
  // Catches output that stops before the last category.
  EXPECT_EQ(category, 6);
}

}  // namespace
