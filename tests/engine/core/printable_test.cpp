// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text printed on a terminal: readable text stays, control codes and broken bytes are
// written out, and a long text is cut without breaking a character.

#include <gtest/gtest.h>

#include "engine/core/printable.h"

namespace {

TEST(Printable, KeepsTextAndEscapesEverythingElse) {
  struct Case { std::string in, out; };
  for (const Case& c : {Case{"lang=ja", "lang=ja"}, Case{"うちゅう", "うちゅう"}, Case{"tab\there", "tab\\x09here"},
                        Case{std::string("a\0b", 3), "a\\x00b"}, Case{"\x1b[2J", "\\x1b[2J"}, Case{"del\x7f", "del\\x7f"},
                        Case{"\xc2\x9b" "31m", "\\xc2\\x9b31m"},  // the one-byte CSI of some terminals
                        Case{"\xc2\xa0", "\xc2\xa0"}, Case{"\xff\xfe", "\\xff\\xfe"},
                        Case{"\xc0\x80", "\\xc0\\x80"},          // an overlong NUL
                        Case{"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
                        Case{"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
                        Case{"\xe3\x81", "\\xe3\\x81"},           // a character cut short
                        Case{"\xf0\x9f\x9a\x80", "\xf0\x9f\x9a\x80"}}) {
    EXPECT_EQ(eng::printable(c.in), c.out) << c.out;
  }
}

TEST(Printable, CutsALongTextBeforeACharacter) {
  EXPECT_EQ(eng::printable(std::string(100, 'x'), 10), std::string(10, 'x') + "…");
  // "あ" is three bytes: a cut after four bytes keeps one whole character.
  EXPECT_EQ(eng::printable("ああああ", 4), "あ…");
  EXPECT_EQ(eng::printable(std::string(100, '\x80'), 4), "\\x80\\x80\\x80\\x80…");
  EXPECT_EQ(eng::printable("short", 10), "short");
}

}  // namespace
