// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text in the node's rect: font size in canvas units, colour, alignment, line spacing, line
// breaks at '\n' and, when wrapping, before a word (or any CJK character) that would overflow.
// Each character's quad is available to components that place things over characters.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace eng {

/// Where one character sits, in the node's local units (the pivot at the origin).
struct GlyphQuad {
  int index = 0;          // position in the text's code points
  char32_t codepoint = 0;
  Vec2 min, max;          // the character's cell: advance wide, one line high
  int line = 0;
};

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 32;
  /// "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", ... "LowerRight".
  std::string alignment = "UpperLeft";
  float lineSpacing = 1;
  bool wrap = true;
  /// Above 0: a text too big for its rect shrinks, down to this font size, until it fits: an
  /// unwrapped one until every line fits the width, a wrapped one until its wrapped lines also
  /// fit the height. 0 keeps fontSize always.
  int minFontSize = 0;

  Text() { raycastTarget = false; }
  static void describe(Schema<Text>& s);
  void draw(DrawContext& context, const Mat4& toRenderer) override;

  void setText(std::string value) { text = std::move(value); }
  /// Character quads of the current text and rect (laid out on demand).
  const std::vector<GlyphQuad>& glyphs();
  /// The font size the text is laid out and drawn at: fontSize, or less when shrunk to fit.
  int shownFontSize();
  /// How tall its lines are, laid out in the current rect.
  float linesHeight();
  /// Called each time the text is laid out again, e.g. to place reading aids over characters.
  std::function<void(Text&)> onLayout;

 private:
  struct LineItem {
    int index;
    char32_t cp;
    float advance;
  };
  void layoutIfNeeded(FontLibrary* fonts);
  /// The text broken into lines at `px`: at '\n' and, when wrapping, before a word (or any CJK
  /// character) that would pass `width`.
  std::vector<std::vector<LineItem>> breakLines(FontLibrary* fonts, const std::u32string& cps, int px,
                                                float width) const;
  /// The largest size from fontSize down to minFontSize at which the text fits `size`.
  int fittingSize(FontLibrary* fonts, const std::u32string& cps, Vec2 size) const;
  std::vector<GlyphQuad> glyphs_;
  int laidOutSize_ = 0;
  float laidOutHeight_ = 0;
  std::string laidOutKey_;
};

}  // namespace eng
