// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/ruby_text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/font_library.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text.h"

namespace {
int codePointCount(std::string_view utf8) { return static_cast<int>(eng::decodeUtf8(utf8).size()); }
}  // namespace

void RubyText::describe(eng::Schema<RubyText>& s) { s.field("labelLift", &RubyText::labelLift); }
PLOMET_COMPONENT(RubyText);

std::string RubyText::plainText(std::string_view marked) {
  // A group is "[base:reading]" with no bracket or colon inside either part; any other bracket
  // or colon is shown as written. The markup characters are ASCII, so byte offsets are safe cuts
  // in UTF-8.
  std::string plain(marked);
  size_t from = 0;
  bool overLimit = false;
  while (true) {
    size_t open = plain.find('[', from);
    if (open == std::string::npos) break;
    size_t colon = plain.find_first_of("[]:", open + 1);
    size_t close = colon == std::string::npos ? colon : plain.find_first_of("[]:", colon + 1);
    if (colon == std::string::npos || plain[colon] != ':' || close == std::string::npos || plain[close] != ']') {
      from = open + 1;
      continue;
    }
    std::string base = plain.substr(open + 1, colon - open - 1);
    if (groupCount < kMaxGroups) {
      int first = codePointCount(std::string_view(plain).substr(0, open));
      groups[groupCount++] = {first, first + codePointCount(base) - 1, plain.substr(colon + 1, close - colon - 1)};
    } else {
      overLimit = true;
    }
    plain = plain.substr(0, open) + base + plain.substr(close + 1);
    from = open + base.size();
  }
  if (overLimit) eng::logWarning("RubyText: more than ", kMaxGroups, " readings in \"", marked, "\"; the rest are left out");
  return plain;
}

void RubyText::placeLabels(const std::vector<eng::GlyphQuad>& glyphs) {
  // Cells come in character order; a character without one (a line break) takes the centre of
  // the cell before it, so the readings after it still find their own characters.
  glyphCount_ = 0;
  eng::Vec2 last;
  for (const eng::GlyphQuad& g : glyphs) {
    if (g.index >= kMaxGlyphs) break;
    if (g.index < glyphCount_) continue;
    while (glyphCount_ < g.index) charCentres[glyphCount_++] = last;
    last = (g.min + g.max) * 0.5f;
    charCentres[glyphCount_++] = last;
  }
  auto centreOf = [this](int index) {
    return glyphCount_ == 0 ? eng::Vec2{} : charCentres[std::clamp(index, 0, glyphCount_ - 1)];
  };
  auto* text = node() ? node()->getComponent<eng::Text>() : nullptr;
  float lift = text ? labelLift * static_cast<float>(text->fontSize) : 0;
  for (int j = 0; j < groupCount; ++j) {
    eng::Node* label = labels[j].get();
    if (!label) continue;
    eng::Vec2 centre = (centreOf(groups[j].firstChar) + centreOf(groups[j].lastChar)) * 0.5f;
    label->setLocalPosition({centre.x, centre.y + lift, 0});
  }
}

void RubyText::onEnable() {
  auto* text = node()->getComponent<eng::Text>();
  if (!text) {
    eng::logWarning("RubyText on ", node()->path(), " has no Text");
    return;
  }
  groupCount = 0;
  text->setText(plainText(text->text));
  for (int j = 0; j < groupCount; ++j) {
    eng::Node* label = eng::instantiateTemplate({kLabelTemplate}, node());
    labels[j] = label;
    if (!label) continue;
    label->setLocalRotation({});
    label->setLocalScale({1, 1, 1});
    if (auto* reading = label->getComponentInChildren<eng::Text>(true)) reading->setText(groups[j].reading);
  }
  text->onLayout = [this](eng::Text& laidOut) { placeLabels(laidOut.glyphs()); };
  placeLabels(text->glyphs());
}

void RubyText::onDisable() {
  removeLabels();
  if (auto* text = node()->getComponent<eng::Text>()) text->onLayout = nullptr;
}

void RubyText::onDestroy() { removeLabels(); }

void RubyText::removeLabels() {
  // At once rather than at the end of the frame: the labels are our own children, and a label
  // queued for later could outlive this node if it goes first.
  for (int j = 0; j < groupCount; ++j) {
    if (eng::Node* label = labels[j].get()) label->destroyImmediate();
    labels[j] = {};
  }
  groupCount = 0;
}
