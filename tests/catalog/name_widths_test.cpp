// SPDX-License-Identifier: GPL-3.0-or-later
// Every object's name fits one line of a photo's caption in every language the game ships, so
// a caption's three lines never run into each other.

#include <gtest/gtest.h>

#include "base/language.h"
#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "engine/render/font_library.h"

namespace {

// A caption line of the photo and the book's detail window: 560 units wide, at 34 units.
constexpr float kCaptionWidth = 560;
constexpr int kCaptionFont = 34;

TEST(NameWidths, EveryNameFitsACaptionLineInEveryLanguage) {
  eng::FontLibrary fonts;
  ASSERT_TRUE(fonts.ok());
  for (const std::string& language : Language::shipped()) {
    for (const auto& row : catalogRows) {
      for (const CatalogEntry& e : row) {
        int no2 = e.no2;
        std::string plain, shown;
        Catalog::namesIn(language, e.no, no2, plain, shown);
        float width = 0;
        for (char32_t c : eng::decodeUtf8(plain)) width += fonts.metrics(kCaptionFont, c).advance;
        EXPECT_LE(width, kCaptionWidth) << language << " " << e.no << "/" << e.no2 << " " << plain;
      }
    }
  }
}

}  // namespace
