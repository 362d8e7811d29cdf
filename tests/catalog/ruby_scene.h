// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless engine showing one text with reading aids: "Canvas/Panel/Word" carries a Text
// (dark, 40 units, centred, no wrapping) and a RubyText, on a white background.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/ruby_text.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/text.h"
#include "tests/engine/headless_engine.h"

namespace ruby_test {

inline constexpr const char* kWordPath = "Canvas/Panel/Word";
inline constexpr float kLabelLift = 0.8f;

class RubyScene {
 public:
  /// Opens the scene with `marked` in the text; false when the engine or scene does not start.
  bool open(const std::string& marked, int fontSize = 40) {
    nlohmann::json word = {
        {"name", "Word"},
        {"size", {700, 120}},
        {"components",
         {{{"type", "Text"}, {"text", marked}, {"fontSize", fontSize}, {"color", "#202020"},
           {"alignment", "MiddleCenter"}, {"wrap", false}},
          {{"type", "RubyText"}, {"labelLift", kLabelLift}}}}};
    nlohmann::json nodes = nlohmann::json::array();
    nodes.push_back({{"name", "Main Camera"},
                     {"components", {{{"type", "Camera"}, {"orthoSize", 5}, {"background", "#ffffff"}}}}});
    nodes.push_back({{"name", "Canvas"},
                     {"components", {{{"type", "Canvas"}}}},
                     {"children", {{{"name", "Panel"}, {"size", {750, 400}}, {"children", {word}}}}}});
    if (!headless.open(nodes)) return false;
    headless.frames(1);
    return true;
  }

  eng::Node* word() { return headless.find(kWordPath); }
  eng::Text& text() { return *word()->getComponent<eng::Text>(); }
  RubyText& ruby() { return *word()->getComponent<RubyText>(); }

  /// The reading labels now under the text, in order.
  std::vector<eng::Node*> labels() {
    std::vector<eng::Node*> out;
    for (const auto& child : word()->children()) {
      if (child->name() == RubyText::kLabelTemplate) out.push_back(child.get());
    }
    return out;
  }
  static std::string reading(eng::Node* label) {
    auto* t = label->getComponent<eng::Text>();
    return t ? t->text : "";
  }

  /// Centre of the cells of characters first..last of the text's current layout, local units.
  eng::Vec2 spanCentre(int first, int last) {
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const eng::GlyphQuad& g : text().glyphs()) {
      if (g.index < first || g.index > last) continue;
      lo = {std::min(lo.x, g.min.x), std::min(lo.y, g.min.y)};
      hi = {std::max(hi.x, g.max.x), std::max(hi.y, g.max.y)};
    }
    return (lo + hi) * 0.5f;
  }

  /// Renderer pixel (top left, y down) of a point in the text's local units.
  eng::Vec2 pixelOf(eng::Vec2 local) {
    eng::Renderer& r = headless.engine.renderer();
    eng::ScreenMapping m = eng::currentMapping(headless.engine.runtime().scenes, r.width(), r.height());
    return (m.worldToRenderer() * word()->worldMatrix()).transformPoint({local.x, local.y, 0}).xy();
  }

  eng::test::HeadlessEngine headless;
};

}  // namespace ruby_test
