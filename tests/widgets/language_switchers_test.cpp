// SPDX-License-Identifier: GPL-3.0-or-later
// Language switchers: on a Japanese device the authored element stays as it is, on any other
// it takes the English variant the switcher carries.

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/widgets/widget_scene.h"

namespace ui_test {
namespace {

// Builds one scene with a node for each kind of language switcher, and both tests open that same
// scene, once as Japanese and once as English. The switchers act on their own once the scene runs,
// so each test runs a frame and then only reads the nodes. The authored values differ from the
// English ones throughout, which makes a switch that acted wrongly, or not at all, visible.
json scene() {
  json onlyJp = {{"name", "OnlyJp"}, {"components", {{{"type", "ShowForLanguage"}, {"showInJapanese", true}, {"showInEnglish", false}}}}};
  json onlyEn = {{"name", "OnlyEn"}, {"components", {{{"type", "ShowForLanguage"}, {"showInJapanese", false}, {"showInEnglish", true}}}}};
  json picture = {{"name", "Picture"}, {"size", {10, 10}},
                  {"components", {{{"type", "Image"}, {"sprite", "demo/planet"}},
                                  {{"type", "ImageForLanguage"}, {"englishSprite", "demo/star"}}}}};
  // Like Picture, but with keepSize, so the new sprite must fit the authored 10 by 10 box.
  json keepSize = {{"name", "KeepSize"}, {"size", {10, 10}},
                   {"components", {{{"type", "Image"}, {"sprite", "demo/planet"}},
                                   {{"type", "ImageForLanguage"}, {"englishSprite", "demo/star"}, {"keepSize", true}}}}};
  json moved = {{"name", "Moved"}, {"pos", {1, 2}},
                {"components", {{{"type", "LayoutForLanguage"}, {"position", {30, -40}}}}}};
  // Authored to fill its parent with no margin; stretch makes the switcher set insets and not a
  // position.
  json stretched = {{"name", "Stretched"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}},
                    {"components", {{{"type", "LayoutForLanguage"}, {"stretch", true},
                                     {"insetLeftTop", {10, 20}}, {"insetRightBottom", {30, 40}}}}}};
  json label = {{"name", "Label"}, {"components", {{{"type", "Text"}, {"text", "うちゅう"}},
                                                   {{"type", "TextForLanguage"}, {"englishText", "Space"}}}}};
  return {onlyJp, onlyEn, picture, keepSize, moved, stretched, label};
}

TEST(LanguageSwitchers, JapaneseKeepsTheAuthoredElements) {
  UiScene s;
  ASSERT_TRUE(s.open(scene(), "ja"));
  s.frames(1);
  EXPECT_TRUE(s.node("Canvas/OnlyJp")->activeSelf());
  EXPECT_FALSE(s.node("Canvas/OnlyEn")->activeSelf());
  EXPECT_EQ(s.component<eng::Image>("Canvas/Picture")->sprite->name(), "demo/planet");
  EXPECT_EQ(s.node("Canvas/Picture")->rectSize(), (eng::Vec2{10, 10}));
  EXPECT_EQ(s.node("Canvas/Moved")->anchoredPosition(), (eng::Vec2{1, 2}));
  // Zero offsets: the insets carried for English have not been applied.
  EXPECT_EQ(s.node("Canvas/Stretched")->offsetMin(), (eng::Vec2{0, 0}));
  EXPECT_EQ(s.component<eng::Text>("Canvas/Label")->text, "うちゅう");
}

TEST(LanguageSwitchers, OtherLanguagesTakeTheEnglishVariant) {
  UiScene s;
  ASSERT_TRUE(s.open(scene(), "en"));
  s.frames(1);
  EXPECT_FALSE(s.node("Canvas/OnlyJp")->activeSelf());
  EXPECT_TRUE(s.node("Canvas/OnlyEn")->activeSelf());
  auto* picture = s.component<eng::Image>("Canvas/Picture");
  EXPECT_EQ(picture->sprite->name(), "demo/star");
  // Without keepSize the node takes the new sprite's own size.
  EXPECT_EQ(s.node("Canvas/Picture")->rectSize(), picture->sprite->nativeSize());
  EXPECT_EQ(s.component<eng::Image>("Canvas/KeepSize")->sprite->name(), "demo/star");
  EXPECT_EQ(s.node("Canvas/KeepSize")->rectSize(), (eng::Vec2{10, 10}));
  EXPECT_EQ(s.node("Canvas/Moved")->anchoredPosition(), (eng::Vec2{30, -40}));
  // offsetMin is the lower left corner, so it joins the left inset of 10 with the bottom inset of
  // 40.
  EXPECT_EQ(s.node("Canvas/Stretched")->offsetMin(), (eng::Vec2{10, 40}));
  // offsetMax is measured from the parent's upper right corner, so the right inset of 30 and the
  // top inset of 20 come out negative.
  EXPECT_EQ(s.node("Canvas/Stretched")->offsetMax(), (eng::Vec2{-30, -20}));
  EXPECT_EQ(s.component<eng::Text>("Canvas/Label")->text, "Space");
}

}  // namespace
}  // namespace ui_test
