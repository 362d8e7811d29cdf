// SPDX-License-Identifier: GPL-3.0-or-later
// Reading labels on a live text: where they sit, and when they are made and removed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/catalog/ruby_scene.h"

namespace {

using ruby_test::RubyScene;

// Opens a RubyScene with marked text and checks the label nodes that RubyText puts under the text
// node. Label positions are compared with the centre of the base characters, taken from the text's
// current layout. Further tests disable, hide, re-align and destroy the text to see when labels
// go, return or move. The labels are fetched again after such a change, since the old nodes may be
// gone.
struct LabelCase {
  const char* name;
  std::string marked;
  std::string plain;
  // Inclusive character positions of the base in the plain text, as spanCentre takes them.
  struct Expected { int first, last; std::string reading; };
  std::vector<Expected> labels;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class RubyLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(RubyLabels, SitCentredOverTheirBaseAndLiftedByTheFontSize) {
  const LabelCase& c = GetParam();
  RubyScene scene;
  ASSERT_TRUE(scene.open(c.marked));
  EXPECT_EQ(scene.text().text, c.plain);
  std::vector<eng::Node*> labels = scene.labels();
  ASSERT_EQ(labels.size(), c.labels.size());
  // The scene opens with font size 40, so the lift is 0.8 x 40 = 32 units above the centre of the
  // base.
  float lift = ruby_test::kLabelLift * 40;
  for (size_t j = 0; j < labels.size(); ++j) {
    SCOPED_TRACE(c.labels[j].reading);
    EXPECT_EQ(RubyScene::reading(labels[j]), c.labels[j].reading);
    eng::Vec2 base = scene.spanCentre(c.labels[j].first, c.labels[j].last);
    eng::Vec3 at = labels[j]->localPosition();
    EXPECT_NEAR(at.x, base.x, 0.01f);
    EXPECT_NEAR(at.y, base.y + lift, 0.01f);
    EXPECT_EQ(labels[j]->localScale(), (eng::Vec3{1, 1, 1}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RubyLabels,
    ::testing::Values(
        LabelCase{"Asteroid", "ごつごつ[小惑星:しょうわくせい]", "ごつごつ小惑星", {{4, 6, "しょうわくせい"}}},
        LabelCase{"OnePerCharacter", "[ソ:そ][ー:ー][ダ:だ]", "ソーダ", {{0, 0, "そ"}, {1, 1, "ー"}, {2, 2, "だ"}}},
        LabelCase{"TextBetweenGroups", "[赤:あか]い[星:ほし]", "赤い星", {{0, 0, "あか"}, {2, 2, "ほし"}}},
        LabelCase{"SecondLine", "ひかる\n[月:つき]", "ひかる\n月", {{4, 4, "つき"}}},
        LabelCase{"EnglishName", "Saturn", "Saturn", {}},
        LabelCase{"Malformed", "[小惑星:しょうわくせい", "[小惑星:しょうわくせい", {}}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// The first reading replaced the text with its plain form, so enabling again has no markup left to
// work from.
TEST(RubyText, DisablingRemovesTheLabelsAndEnablingAgainFindsNoMarkup) {
  RubyScene scene;
  ASSERT_TRUE(scene.open("ごつごつ[小惑星:しょうわくせい]"));
  ASSERT_EQ(scene.labels().size(), 1u);
  scene.ruby().setEnabled(false);
  EXPECT_TRUE(scene.labels().empty());
  EXPECT_EQ(scene.ruby().groupCount, 0);
  scene.ruby().setEnabled(true);
  scene.headless.frames(1);
  EXPECT_TRUE(scene.labels().empty());
  EXPECT_EQ(scene.text().text, "ごつごつ小惑星");
}

// The labels are read right after setActive(true), without a frame in between, so the new markup
// has to be cut during activation.
TEST(RubyText, ANewMarkedStringIsReadWhenTheNodeIsShownAgain) {
  RubyScene scene;
  ASSERT_TRUE(scene.open("[月:つき]"));
  scene.word()->setActive(false);
  EXPECT_TRUE(scene.labels().empty());
  scene.text().setText("[赤:あか]い[星:ほし]");
  scene.word()->setActive(true);
  std::vector<eng::Node*> labels = scene.labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(RubyScene::reading(labels[0]), "あか");
  EXPECT_EQ(RubyScene::reading(labels[1]), "ほし");
  EXPECT_EQ(scene.text().text, "赤い星");
}

TEST(RubyText, HidingTheParentRemovesTheLabels) {
  RubyScene scene;
  ASSERT_TRUE(scene.open("[ソ:そ][ー:ー][ダ:だ]"));
  ASSERT_EQ(scene.labels().size(), 3u);
  scene.headless.find("Canvas/Panel")->setActive(false);
  EXPECT_TRUE(scene.labels().empty());
}

// The lift is proportional to the font size: 0.8 x 30 = 24 units against 0.8 x 60 = 48.
TEST(RubyText, DoublingTheFontSizeLiftsTheLabelsTwiceAsHigh) {
  auto liftAt = [](int fontSize) {
    RubyScene scene;
    EXPECT_TRUE(scene.open("[星:ほし]", fontSize));
    std::vector<eng::Node*> labels = scene.labels();
    EXPECT_EQ(labels.size(), 1u);
    // The lambda returns a value, so ASSERT cannot be used in it; the 0 avoids indexing an empty
    // list, and the check for a positive lift then fails.
    return labels.empty() ? 0.0f : labels[0]->localPosition().y - scene.spanCentre(0, 0).y;
  };
  float single = liftAt(30);
  EXPECT_GT(single, 0);
  EXPECT_NEAR(liftAt(60), 2 * single, 0.01f);
}

TEST(RubyText, LabelsFollowTheTextWhenItIsLaidOutAgain) {
  RubyScene scene;
  ASSERT_TRUE(scene.open("ごつごつ[小惑星:しょうわくせい]"));
  float before = scene.labels().at(0)->localPosition().x;
  scene.text().alignment = "MiddleLeft";
  // Asking for the glyphs brings the layout up to date, and the labels have to move with it,
  // without waiting for a frame.
  scene.text().glyphs();
  eng::Vec3 after = scene.labels().at(0)->localPosition();
  EXPECT_LT(after.x, before);
  EXPECT_NEAR(after.x, scene.spanCentre(4, 6).x, 0.01f);
}

TEST(RubyText, DestroyingTheTextTakesItsLabels) {
  RubyScene scene;
  ASSERT_TRUE(scene.open("[赤:あか]い[星:ほし]"));
  // Handles turn false once their node is gone, where plain pointers would dangle.
  std::vector<eng::NodeHandle> labels;
  for (eng::Node* label : scene.labels()) labels.emplace_back(label);
  ASSERT_EQ(labels.size(), 2u);
  scene.headless.find("Canvas/Panel")->destroy();
  // Gives destroy() two frames to take effect before the handles are tested.
  scene.headless.frames(2);
  for (const eng::NodeHandle& label : labels) EXPECT_FALSE(label);
}

}  // namespace
