// SPDX-License-Identifier: GPL-3.0-or-later
// The credits scroll to their last line, in either language, and that line stays clear of the
// window's close button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/title/title_scene_fixture.h"

namespace title_test {
namespace {

class Credits : public TitleSceneTest {
 public:
  // The y of a point of `n`'s local space in the credits window's local space.
  float inWindow(eng::Node* n, eng::Vec2 local) {
    const eng::Mat4 toWindow = node("winCredit/Window")->worldMatrix().inverse() * n->worldMatrix();
    return toWindow.transformPoint({local.x, local.y, 0}).y;
  }
};

TEST_F(Credits, TheLastLineScrollsIntoViewAboveTheCloseButton) {
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    open(language);
    title().PushSetting();
    title().PushCredit();
    frames(2);
    eng::Node* viewport = node("winCredit/Window/Viewport");
    auto* view = viewport->getComponent<eng::ScrollView>();
    eng::Node* textNode = node("winCredit/Window/Viewport/Content/txtCredit");
    auto* text = textNode->getComponent<eng::Text>();
    ASSERT_GT(view->maxScroll(), 0) << "the credits are longer than their view";
    view->setScroll(view->maxScroll());
    frames(2);

    float lastBottom = 1e9f;
    for (const eng::GlyphQuad& g : text->glyphs()) lastBottom = std::min(lastBottom, inWindow(textNode, g.min));
    const float viewBottom = inWindow(viewport, viewport->rectMin());
    eng::Node* close = node("winCredit/Window/CloseButton");
    const float closeTop = inWindow(close, close->rectMin() + close->rectSize());
    EXPECT_GE(lastBottom, viewBottom - 0.5f) << "the last line is inside the view";
    EXPECT_LT(lastBottom - viewBottom, text->shownFontSize() * 2.0f) << "and the view ends soon after it";
    EXPECT_GT(viewBottom, closeTop) << "the view ends above the close button";
  }
}

}  // namespace
}  // namespace title_test
