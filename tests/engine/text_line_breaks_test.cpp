// SPDX-License-Identifier: GPL-3.0-or-later
// Where a wrapped text breaks: Latin words at spaces, Japanese between any two characters, but
// never so that a line starts with a small kana, a long-vowel mark or a closing mark.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "tests/engine/headless_engine.h"

namespace eng {
namespace {

// The text's lines as strings, from where its characters were laid out.
std::vector<std::u32string> linesOf(const std::string& words, float width) {
  nlohmann::json text = {{"name", "Words"},
                         {"size", {width, 400}},
                         {"components", {{{"type", "Text"}, {"text", words}, {"fontSize", 40}, {"wrap", true}}}}};
  nlohmann::json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {text}}};
  test::HeadlessEngine headless;
  if (!headless.open(nlohmann::json::array({canvas}))) return {};
  std::vector<std::u32string> lines;
  for (const GlyphQuad& g : headless.find("Canvas/Words")->getComponent<Text>()->glyphs()) {
    if (g.line >= static_cast<int>(lines.size())) lines.resize(g.line + 1);
    lines[g.line] += g.codepoint;
  }
  return lines;
}

TEST(TextLineBreaks, JapaneseKeepsItsLineStartRules) {
  // 40-unit characters, four to a 170-unit line.
  struct Case { const char* words; std::vector<std::u32string> lines; };
  for (const Case& c : {Case{"あいうえおか", {U"あいうえ", U"おか"}},
                        Case{"あいうえっか", {U"あいう", U"えっか"}},
                        Case{"あいうローか", {U"あいう", U"ローか"}},
                        Case{"あいう「え」か", {U"あいう「", U"え」か"}},
                        Case{"あいうえ。か", {U"あいう", U"え。か"}}}) {
    EXPECT_EQ(linesOf(c.words, 170), c.lines) << c.words;
  }
}

}  // namespace
}  // namespace eng
