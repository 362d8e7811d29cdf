// SPDX-License-Identifier: GPL-3.0-or-later
// Every tip of the research summary, in both languages and with its reading aids, stays inside
// the real panel and clear of its close button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/catalog.h"
#include "catalog/ruby_text.h"
#include "engine/core/transform3d.h"
#include "engine/ui/text.h"
#include "tests/app/headless_game.h"

namespace {

using nlohmann::json;

struct Box {
  eng::Vec2 min, max;
  bool overlaps(const Box& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool inside(const Box& o) const {
    return min.x >= o.min.x && max.x <= o.max.x && min.y >= o.min.y && max.y <= o.max.y;
  }
};

/// A box of `n`'s local units in the units of the canvas root.
Box inRoot(const eng::Node& n, const eng::Node& root, eng::Vec2 min, eng::Vec2 max) {
  const eng::Mat4 m = root.worldMatrix().inverse() * n.worldMatrix();
  const eng::Vec3 a = m.transformPoint({min.x, min.y, 0}), b = m.transformPoint({max.x, max.y, 0});
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Box rectOf(const eng::Node& n, const eng::Node& root) {
  return inRoot(n, root, n.rectMin(), n.rectMin() + n.rectSize());
}

/// Every character's cell of a text, ink or space, in root units.
void addGlyphs(eng::Text& text, const eng::Node& root, std::vector<Box>& out) {
  for (const eng::GlyphQuad& g : text.glyphs()) {
    if (g.codepoint == U' ' || g.codepoint == U'\n') continue;
    out.push_back(inRoot(*text.node(), root, g.min, g.max));
  }
}

TEST(SummaryTipsLayout, EveryTipStaysInThePanelAndClearOfTheCloseButton) {
  for (const std::string language : {"ja", "en", "fr"}) {
    game::test::HeadlessGame game;
    json nodes = json::array();
    nodes.push_back({{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"orthoSize", 6.67}}}}});
    nodes.push_back({{"name", "Canvas"},
                     {"components", {{{"type", "Canvas"}}}},
                     {"children", {{{"name", "summaryPanel"}, {"template", "ui/summaryPanel"}}}}});
    game.scenes["summary"] = {{"nodes", nodes}};
    ASSERT_TRUE(game.open("summary"));
    game.rt().platform->language = language;
    game.frames(1);
    eng::Node* root = game.rt().scenes.active()->findPath("Canvas");
    eng::Node* panel = game.rt().scenes.active()->findPath("Canvas/summaryPanel/Panel");
    ASSERT_TRUE(root && panel);
    eng::Node* msg = panel->find("Msg");
    eng::Node* close = panel->find("CloseButton");
    ASSERT_TRUE(msg && close);
    auto* text = msg->getComponent<eng::Text>();
    ASSERT_NE(text, nullptr);
    const Box closeBox = rectOf(*close, *root), panelBox = rectOf(*panel, *root);

    const std::vector<std::string> tips = Catalog::tips();
    ASSERT_EQ(tips.size(), 8u);
    for (const std::string& tip : tips) {
      SCOPED_TRACE(language + ": " + tip);
      // As the panel shows a tip: off and on again, so that the reading aids follow the text.
      msg->setActive(false);
      text->setText(tip);
      msg->setActive(true);
      game.frames(1);
      std::vector<Box> ink;
      addGlyphs(*text, *root, ink);
      int labels = 0;
      for (const auto& child : msg->children()) {
        if (child->name() != RubyText::kLabelTemplate || !child->activeSelf()) continue;
        ++labels;
        if (auto* reading = child->getComponent<eng::Text>()) addGlyphs(*reading, *root, ink);
      }
      EXPECT_EQ(labels > 0, language == "ja") << "reading aids in Japanese only";
      ASSERT_FALSE(ink.empty());
      for (const Box& b : ink) {
        EXPECT_FALSE(b.overlaps(closeBox)) << "a character at " << b.min.x << "," << b.min.y
                                           << " meets the close button";
        EXPECT_TRUE(b.inside(panelBox)) << "a character at " << b.min.x << "," << b.min.y
                                        << " leaves the panel";
      }
    }
  }
}

}  // namespace
