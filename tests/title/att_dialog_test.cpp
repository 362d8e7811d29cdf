// SPDX-License-Identifier: GPL-3.0-or-later
// The tracking pre-prompt stays hidden in this game; shown from a test it picks its frame by
// type, and its texts and figure turn English on an English device.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/att_dialog.h"
#include "tests/widgets/widget_scene.h"

namespace title_test {
namespace {

using ui_test::json;

// A text node holds the Japanese string in its Text and the English one in the adjuster beside it.
// The tests tell from the Text alone which of the two is in force.
json textNode(const std::string& name, const std::string& ja, const std::string& en) {
  return {{"name", name},
          {"components", {{{"type", "Text"}, {"text", ja}}, {{"type", "UguiTextAdjuster"}, {"englishText", en}}}}};
}

// Builds the dialog as scene data. The component sits on the outer node "attDialog", while showing
// and hiding act on its child "ATTDialog", which holds one frame for each type. The two names
// differ only in case, so paths must be spelled with care.
json attDialog() {
  json frame = {{"name", "Frame"},
                {"children", {textNode("Title", "おしらせ", "Notice"), textNode("Caption", "ja", "en"),
                              {{"name", "Button"}, {"children", {textNode("Text", "つぎへ", "Next")}}}}}};
  // The figure starts at x 0 and has an English offset of 12, so its position alone tells which
  // language was applied.
  json figure = {{"name", "Fig"}, {"pos", {0, 0}},
                 {"components", {{{"type", "Image"}}, {{"type", "UguiImageAdjuster"}, {"engOffset", {12, -4}},
                                                       {"showOnlyJa", true}}}}};
  // In this frame the title and the figure lie one level deeper, under "Upper", so their paths
  // differ from those in "Frame".
  json frame2 = {{"name", "Frame2"},
                 {"children", {{{"name", "Upper"}, {"children", {textNode("Title", "きょか", "Allow"), figure}}},
                               textNode("Caption", "ja2", "en2"),
                               {{"name", "Button"}, {"children", {textNode("Text", "OK", "OK!")}}}}}};
  return {{"name", "attDialog"},
          {"components", {{{"type", "ATTDialog"}}}},
          {"children", {{{"name", "ATTDialog"}, {"children", {frame, frame2}}}}}};
}

class Att : public ::testing::Test {
 public:
  // Left unopened here because the language is given when a scene is opened, and each test chooses
  // its own.
  ui_test::UiScene scene;
  eng::Node* at(const std::string& path) { return scene.node("Canvas/attDialog/" + path); }
  std::string text(const std::string& path) { return at(path)->getComponent<eng::Text>()->text; }
  ATTDialog& dialog() { return *scene.node("Canvas/attDialog")->getComponent<ATTDialog>(); }
};

TEST_F(Att, StaysHiddenAndTheDefaultRemoteTypeShowsNothing) {
  ASSERT_TRUE(scene.open({attDialog()}, "ja"));
  scene.frames(2);
  EXPECT_FALSE(at("ATTDialog")->activeSelf());
  // This is the entry that waits for the remote settings. The other tests call ShowDialog with a
  // type and so go past that wait.
  dialog().DispATT();
  EXPECT_FALSE(at("ATTDialog")->activeSelf());
  scene.frames(200);  // the wait for the remote settings ends without them
  EXPECT_FALSE(dialog().isFetchFirebaseRemoteConfigProcessing);
}

TEST_F(Att, EachTypeShowsItsOwnFrameAndTheAnswerHidesIt) {
  ASSERT_TRUE(scene.open({attDialog()}, "ja"));
  scene.frames(1);
  // Both types run on the same dialog, so the second pass also proves that the first frame is
  // switched off again after it has been shown.
  for (int type : {1, 2}) {
    dialog().ShowDialog(type);
    EXPECT_TRUE(at("ATTDialog")->activeSelf());
    EXPECT_EQ(at("ATTDialog/Frame")->activeSelf(), type == 1);
    EXPECT_EQ(at("ATTDialog/Frame2")->activeSelf(), type == 2);
    dialog().ATTCallBack(3);
    EXPECT_FALSE(at("ATTDialog")->activeSelf());
  }
}

TEST_F(Att, TextsAndFigureTurnEnglishOnlyOnAnEnglishDevice) {
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    // Each language gets a fresh scene of its own. The fixture's scene stays unopened in this
    // test, so its path helpers are of no use here.
    ui_test::UiScene s;
    ASSERT_TRUE(s.open({attDialog()}, language));
    s.frames(1);
    s.node("Canvas/attDialog")->getComponent<ATTDialog>()->ShowDialog(2);
    // The frame gives the components of the newly shown nodes a turn before their values are read.
    s.frames(1);
    const bool en = std::string(language) == "en";
    auto textAt = [&](const std::string& p) { return s.node("Canvas/attDialog/ATTDialog/" + p)->getComponent<eng::Text>()->text; };
    EXPECT_EQ(textAt("Frame2/Upper/Title"), en ? "Allow" : "きょか");
    // The English text differs by its "!", since two equal strings could not show which one was
    // used.
    EXPECT_EQ(textAt("Frame2/Button/Text"), en ? "OK!" : "OK");
    eng::Node* fig = s.node("Canvas/attDialog/ATTDialog/Frame2/Upper/Fig");
    EXPECT_EQ(fig->anchoredPosition().x, en ? 12.0f : 0.0f);
    EXPECT_EQ(fig->getComponent<eng::Image>()->enabled(), !en);  // shown in Japanese only
  }
}

}  // namespace
}  // namespace title_test
