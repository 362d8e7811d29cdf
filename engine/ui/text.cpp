// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/font_library.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

namespace eng {
namespace {
// The ranges take in kana, CJK ideographs and the full-width and half-width forms. Hangul
// syllables lie outside them, so Korean text wraps at spaces like Latin text.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Characters a Japanese line never starts with: small kana, the long-vowel mark, closing
// brackets and the marks that end a phrase. Such a character takes the one before it along.
bool neverStartsALine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｰ、。，．・：；？！ヽヾゝゞ々）］｝」』】〉》〕〙〗ﾞﾟ）」？！";
  return kClosing.find(c) != std::u32string_view::npos;
}

struct Alignment {
  float x = 0, y = 1;  // 0 left/lower, 0.5 centre/middle, 1 right/upper
};

// Upper and left are the defaults: "MiddleCenter" gives 0.5 and 0.5, while an unknown name ends up
// at the upper left.
Alignment parseAlignment(const std::string& a) {
  Alignment out;
  if (a.starts_with("Middle")) out.y = 0.5f;
  else if (a.starts_with("Lower")) out.y = 0;
  if (a.ends_with("Center")) out.x = 0.5f;
  else if (a.ends_with("Right")) out.x = 1;
  return out;
}
}  // namespace

void Text::describe(Schema<Text>& s) {
  s.words("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("alignment", &Text::alignment)
      .field("lineSpacing", &Text::lineSpacing)
      .field("wrap", &Text::wrap)
      .field("minFontSize", &Text::minFontSize)
      .field("raycastTarget", &Text::raycastTarget);
}
PLOMET_COMPONENT(Text);

// The returned vector is the one each new layout refills, so references and iterators into its
// elements do not outlive a change of text or size.
const std::vector<GlyphQuad>& Text::glyphs() {
  Runtime* rt = Runtime::current();
  layoutIfNeeded(rt ? rt->fonts : nullptr);
  return glyphs_;
}

int Text::shownFontSize() {
  Runtime* rt = Runtime::current();
  layoutIfNeeded(rt ? rt->fonts : nullptr);
  return laidOutSize_;
}

std::vector<std::vector<Text::LineItem>> Text::breakLines(FontLibrary* fonts, const std::u32string& cps, int px,
                                                         float width) const {
  // Starts with one empty line, so an empty text still measures one line high.
  std::vector<std::vector<LineItem>> lines(1);
  float lineWidth = 0;
  for (int i = 0; i < static_cast<int>(cps.size()); ++i) {
    char32_t c = cps[i];
    if (c == U'\n') { lines.emplace_back(); lineWidth = 0; continue; }
    float adv = fonts ? fonts->metrics(px, c).advance : px * 0.6f;
    // The check for an empty line lets a character wider than the rect stand on a line of its own
    // instead of breaking forever.
    if (wrap && width > 0 && lineWidth + adv > width && !lines.back().empty()) {
      auto& cur = lines.back();
      std::vector<LineItem> carry;
      if (!breaksAnywhere(c) && c != U' ') {
        // Move the word being written to the next line, if it started on this one.
        auto space = std::find_if(cur.rbegin(), cur.rend(), [](const LineItem& it) {
          return it.cp == U' ' || breaksAnywhere(it.cp);
        });
        // base() points just past the break. With unit advances and width 5, "aa bbb" overflows at
        // the last b: "bb" is carried over, the space is trimmed and the lines become "aa" and
        // "bbb". A word that fills the line from its start has no break before it and is split
        // here.
        if (space != cur.rend() && space != cur.rbegin()) {
          auto cut = space.base();
          carry.assign(cut, cur.end());
          cur.erase(cut, cur.end());
        }
      } else if (neverStartsALine(c) && cur.size() > 1 && breaksAnywhere(cur.back().cp)) {
        // The size check above keeps this from emptying the line. If 。 overflows after かな, な moves
        // down with it.
        carry.push_back(cur.back());
        cur.pop_back();
      }
      while (!cur.empty() && cur.back().cp == U' ') cur.pop_back();
      lines.push_back(std::move(carry));
      lineWidth = 0;
      for (auto& it : lines.back()) lineWidth += it.advance;
      // The space that caused the break is dropped, so the new line does not begin with a gap.
      if (c == U' ') continue;
    }
    // The index refers to the decoded text; newlines and trimmed spaces have no item, so positions
    // in the lines and in the text can differ.
    lines.back().push_back({i, c, adv});
    lineWidth += adv;
  }
  return lines;
}

float Text::linesHeight() {
  Runtime* rt = Runtime::current();
  layoutIfNeeded(rt ? rt->fonts : nullptr);
  return laidOutHeight_;
}

// Tries sizes downwards one pixel at a time and breaks the lines anew for each, since the breaks
// depend on the size. With 40 and a minimum of 20 it measures 40 to 21; 20 is returned unmeasured,
// so text at the minimum may still overflow.
int Text::fittingSize(FontLibrary* fonts, const std::u32string& cps, Vec2 size) const {
  const int largest = std::clamp(fontSize, 1, 512);
  const int smallest = std::clamp(minFontSize, 1, largest);
  for (int px = largest;; --px) {
    if (px <= smallest) return px;
    const auto lines = breakLines(fonts, cps, px, size.x);
    float widest = 0;
    for (const auto& line : lines) {
      float w = 0;
      for (const LineItem& it : line) w += it.advance;
      widest = std::max(widest, w);
    }
    const float lineHeight = (fonts ? fonts->lineHeight(px) : static_cast<float>(px)) * lineSpacing;
    // A wrapped text fits when its lines fill no more than the rect's height; an unwrapped one
    // when its widest line fits the width.
    const bool fits = widest <= size.x && (!wrap || lineHeight * static_cast<float>(lines.size()) <= size.y);
    if (fits) return px;
  }
}

void Text::layoutIfNeeded(FontLibrary* fonts) {
  Vec2 size = node()->rectSize();
  // Holds the component's own values that the layout reads, so a new one that affects layout must
  // be added here. Colour is left out because it does not move glyphs.
  std::string key = text + '\x1f' + std::to_string(fontSize) + '\x1f' + std::to_string(minFontSize) + '\x1f' +
                    alignment + '\x1f' +
                    std::to_string(lineSpacing) + '\x1f' + (wrap ? "w" : "") + '\x1f' +
                    std::to_string(size.x) + 'x' + std::to_string(size.y);
  if (key == laidOutKey_) return;
  // Stored before the work, so an onLayout callback that asks for glyphs() gets the finished
  // result instead of starting another layout.
  laidOutKey_ = key;
  glyphs_.clear();
  std::u32string cps = decodeUtf8(text);
  const bool shrinks = minFontSize > 0 && size.x > 0;
  int px = shrinks ? fittingSize(fonts, cps, size) : std::clamp(fontSize, 1, 512);
  laidOutSize_ = px;
  float lineHeight = (fonts ? fonts->lineHeight(px) : static_cast<float>(px)) * lineSpacing;
  const std::vector<std::vector<LineItem>> lines = breakLines(fonts, cps, px, size.x);

  Alignment align = parseAlignment(alignment);
  Vec2 rectMin = node()->rectMin();
  float blockHeight = lineHeight * static_cast<float>(lines.size());
  laidOutHeight_ = blockHeight;
  // Local y grows upwards. In a rect from 0 to 100 a block 40 high has its top at 100 for upper,
  // 70 for middle and 40 for lower. A block taller than the rect spills over evenly when centred.
  float top = rectMin.y + size.y - (size.y - blockHeight) * (1 - align.y);
  for (size_t l = 0; l < lines.size(); ++l) {
    float w = 0;
    for (auto& it : lines[l]) w += it.advance;
    float x = rectMin.x + (size.x - w) * align.x;
    float lineTop = top - lineHeight * static_cast<float>(l);
    for (auto& it : lines[l]) {
      // The quad is the character's cell, its advance by the full line height, not its ink. Spaces
      // get one too.
      glyphs_.push_back({it.index, it.cp, {x, lineTop - lineHeight}, {x + it.advance, lineTop},
                         static_cast<int>(l)});
      x += it.advance;
    }
  }
  if (onLayout) onLayout(*this);
}

void Text::draw(DrawContext& ctx, const Mat4& m) {
  if (color.a <= 0 || text.empty() || !ctx.fonts) return;
  layoutIfNeeded(ctx.fonts);
  // Raster at the size the text appears on screen, so it stays sharp at any scale.
  Vec3 ux = m.transformVector({1, 0, 0});
  Vec3 uy = m.transformVector({0, 1, 0});
  // Under uneven scaling the larger axis decides, so neither direction is magnified.
  float pixelsPerUnit = std::max(std::hypot(ux.x, ux.y), std::hypot(uy.x, uy.y));
  int layoutPx = laidOutSize_;
  int rasterPx = std::clamp(static_cast<int>(std::lround(layoutPx * pixelsPerUnit)), 1, 512);
  // Turns raster pixels back into layout units: size 20 at scale 2.5 is rastered at 50, the factor
  // is 0.4, and a glyph 30 pixels wide spans 12 units. Past the 512 cap the glyph is stretched to
  // the right size.
  float unitsPerRasterPixel = static_cast<float>(layoutPx) / static_cast<float>(rasterPx);
  float lineHeight = ctx.fonts->lineHeight(layoutPx) * lineSpacing;
  // Half of this goes above the glyph, which centres it in its line: with a line height of 20 and
  // spacing 1.5 it is 10, so 5 above.
  float extraSpacing = lineHeight - ctx.fonts->lineHeight(layoutPx);
  for (const GlyphQuad& g : glyphs_) {
    if (g.codepoint == U' ') continue;
    GlyphTexture tex = ctx.fonts->glyph(ctx.renderer.sdl(), rasterPx, g.codepoint);
    if (!tex.texture) continue;
    float w = tex.width * unitsPerRasterPixel;
    float h = tex.height * unitsPerRasterPixel;
    float x0 = g.min.x, y1 = g.max.y - extraSpacing / 2 - tex.drop * unitsPerRasterPixel;
    Vec3 corners[4] = {{x0, y1 - h, 0}, {x0 + w, y1 - h, 0}, {x0 + w, y1, 0}, {x0, y1, 0}};
    // Starts at the bottom left with v = 1, because v runs downwards in the glyph texture while
    // local y runs up.
    ScreenVertex quad[4] = {
        {m.transformPoint(corners[0]).xy(), {0, 1}, color},
        {m.transformPoint(corners[1]).xy(), {1, 1}, color},
        {m.transformPoint(corners[2]).xy(), {1, 0}, color},
        {m.transformPoint(corners[3]).xy(), {0, 0}, color},
    };
    ctx.renderer.drawQuad(tex.texture, quad);
  }
}

}  // namespace eng
