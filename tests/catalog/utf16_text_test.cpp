// SPDX-License-Identifier: GPL-3.0-or-later
// Lengths and cuts in UTF-16 code units over UTF-8 text.

#include "catalog/utf16_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16Text, CountsAndCutsBetweenCharacters) {
  const struct {
    std::string text;
    int length;
    int cut;
    std::string prefix;
  } cases[] = {
      {"", 0, 3, ""},
      {"Galaxy", 6, 3, "Gal"},
      {"しんかんせんロケット", 10, 7, "しんかんせんロ"},
      {"a・b", 3, 2, "a・"},
      {"😀x", 3, 1, ""},      // a character of two units is not split
      {"😀x", 3, 2, "😀"},
      {"\xE3\x81", 2, 1, "\xE3"},  // a broken sequence counts byte by byte
      {"abc", 3, 0, ""},
      {"abc", 3, 9, "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf16Length(c.text), c.length) << c.text;
    EXPECT_EQ(utf16Prefix(c.text, c.cut), c.prefix) << c.text;
  }
}

}  // namespace
