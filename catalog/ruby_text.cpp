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

void RubyText::describe(eng::Schema<RubyText>& s) { s.field("fontSizeSpace", &RubyText::fontSizeSpace); }
PLOMET_COMPONENT(RubyText);

std::string RubyText::cut_ruby(std::string_view txt1) {
  // A group is "[base:reading]" with no bracket or colon inside either part; any other bracket
  // or colon is shown as written. The markup characters are ASCII, so byte offsets are safe cuts
  // in UTF-8.
  std::string plain(txt1);
  size_t from = 0;
  bool overLimit = false;
  while (true) {
    size_t lb = plain.find('[', from);
    if (lb == std::string::npos) break;
    size_t co = plain.find_first_of("[]:", lb + 1);
    size_t rb = co == std::string::npos ? co : plain.find_first_of("[]:", co + 1);
    if (co == std::string::npos || plain[co] != ':' || rb == std::string::npos || plain[rb] != ']') {
      from = lb + 1;
      continue;
    }
    std::string base = plain.substr(lb + 1, co - lb - 1);
    if (ruby_alot < kMaxGroups) {
      int first = codePointCount(std::string_view(plain).substr(0, lb));
      ruby_d[ruby_alot++] = {first, first + codePointCount(base) - 1, plain.substr(co + 1, rb - co - 1)};
    } else {
      overLimit = true;
    }
    plain = plain.substr(0, lb) + base + plain.substr(rb + 1);
    from = lb + base.size();
  }
  if (overLimit) eng::logWarning("ruby_text: more than ", kMaxGroups, " readings in \"", txt1, "\"; the rest are left out");
  return plain;
}

void RubyText::ModifyVertices(const std::vector<eng::GlyphQuad>& glyphs) {
  // Cells come in character order; a character without one (a line break) takes the centre of
  // the cell before it, so the readings after it still find their own characters.
  glyphCount_ = 0;
  eng::Vec2 last;
  for (const eng::GlyphQuad& g : glyphs) {
    if (g.index >= kMaxGlyphs) break;
    if (g.index < glyphCount_) continue;
    while (glyphCount_ < g.index) mojipos[glyphCount_++] = last;
    last = (g.min + g.max) * 0.5f;
    mojipos[glyphCount_++] = last;
  }
  auto centreOf = [this](int index) {
    return glyphCount_ == 0 ? eng::Vec2{} : mojipos[std::clamp(index, 0, glyphCount_ - 1)];
  };
  auto* text = node() ? node()->getComponent<eng::Text>() : nullptr;
  float lift = text ? fontSizeSpace * static_cast<float>(text->fontSize) : 0;
  for (int j = 0; j < ruby_alot; ++j) {
    eng::Node* label = ruby_txt[j].get();
    if (!label) continue;
    eng::Vec2 centre = (centreOf(ruby_d[j].num1) + centreOf(ruby_d[j].num2)) * 0.5f;
    label->setLocalPosition({centre.x, centre.y + lift, 0});
  }
}

void RubyText::onEnable() {
  auto* text = node()->getComponent<eng::Text>();
  if (!text) {
    eng::logWarning("ruby_text on ", node()->path(), " has no Text");
    return;
  }
  ruby_alot = 0;
  text->setText(cut_ruby(text->text));
  for (int j = 0; j < ruby_alot; ++j) {
    eng::Node* label = eng::instantiateTemplate({kLabelTemplate}, node());
    ruby_txt[j] = label;
    if (!label) continue;
    label->setLocalRotation({});
    label->setLocalScale({1, 1, 1});
    if (auto* reading = label->getComponentInChildren<eng::Text>(true)) reading->setText(ruby_d[j].txt);
  }
  text->onLayout = [this](eng::Text& laidOut) { ModifyVertices(laidOut.glyphs()); };
  ModifyVertices(text->glyphs());
}

void RubyText::onDisable() {
  removeLabels();
  if (auto* text = node()->getComponent<eng::Text>()) text->onLayout = nullptr;
}

void RubyText::onDestroy() { removeLabels(); }

void RubyText::removeLabels() {
  // At once rather than at the end of the frame: the labels are our own children, and a label
  // queued for later could outlive this node if it goes first.
  for (int j = 0; j < ruby_alot; ++j) {
    if (eng::Node* label = ruby_txt[j].get()) label->destroyImmediate();
    ruby_txt[j] = {};
  }
  ruby_alot = 0;
}
