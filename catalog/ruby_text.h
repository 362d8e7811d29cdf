// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading aids over a UI text: the text is written with its readings inline, as in
// "ごつごつ[小惑星:しょうわくせい]". When this component is enabled it shows the plain text
// ("ごつごつ小惑星") and puts one small label from the template "reading_aid" over each marked group,
// centred above its base characters. Set the marked string while the component is disabled (or
// its node inactive), then enable it; disabling removes the labels.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace eng {
class Text;
struct GlyphQuad;
}  // namespace eng

/// One marked group: its base characters, by code-point index in the plain string, and its reading.
struct RubySpan {
  int firstChar = 0;  // first base character
  int lastChar = 0;   // last base character (firstChar - 1 for an empty base)
  std::string reading;
};

class RubyText : public eng::Component {
 public:
  static constexpr int kMaxGroups = 50;
  static constexpr int kMaxGlyphs = 200;
  static constexpr const char* kLabelTemplate = "reading_aid";

  /// Height of the labels above the glyph centres, as a multiple of the text's font size.
  float labelLift = 0.8f;

  std::array<eng::NodeHandle, kMaxGroups> labels{};
  std::array<RubySpan, kMaxGroups> groups{};
  /// Centre of each character's cell, by code-point index, in the text node's local units.
  std::array<eng::Vec2, kMaxGlyphs> charCentres{};
  /// Marked groups (and labels) in use.
  int groupCount = 0;

  static void describe(eng::Schema<RubyText>& s);

  /// The plain string of a marked one; records each group in `groups` after the `groupCount`
  /// already there (the caller resets it). Malformed markup is left as it is; groups past
  /// kMaxGroups lose their reading but not their base.
  std::string plainText(std::string_view marked);
  /// Moves the labels over the given character cells (the text's current layout).
  void placeLabels(const std::vector<eng::GlyphQuad>& glyphs);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void removeLabels();
  /// Characters of the current layout with a centre in charCentres.
  int glyphCount_ = 0;
};
