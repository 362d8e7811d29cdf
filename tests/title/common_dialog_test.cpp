// SPDX-License-Identifier: GPL-3.0-or-later
// The notice dialog's settings as the remote text gives them, and what each button type does.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/font_library.h"
#include "engine/ui/text.h"
#include "services/notice_dialog.h"
#include "tests/title/title_scene_fixture.h"

namespace title_test {
namespace {

using Settings = NoticeDialog::Settings;

TEST(NoticeDialogSettings, ReadsItsMembersAndKeepsDefaultsForWrongTypes) {
  // These three give no settings at all: empty text, an object cut short, and an array where an
  // object belongs. The next check differs: a whole object with isDisplay false does give
  // settings, which say not to show.
  EXPECT_FALSE(Settings::parse("").has_value());
  EXPECT_FALSE(Settings::parse("{\"isDisplay\": true").has_value());
  EXPECT_FALSE(Settings::parse("[true]").has_value());
  EXPECT_FALSE(Settings::parse("{\"isDisplay\": false}")->shown);
  auto s = Settings::parse(R"({"isDisplay": true, "caption": "Hi", "button1Text": 5, "button2Text": "B",
                               "button1Type": "2", "button2Type": 3, "button2Url": "https://x.example/"})");
  ASSERT_TRUE(s.has_value());
  EXPECT_TRUE(s->shown);
  EXPECT_EQ(s->caption, "Hi");
  EXPECT_EQ(s->button1Text, "");  // a number where text belongs is passed over
  // The type came as the text "2", which is not turned into a number, so the button keeps the
  // closing type.
  EXPECT_EQ(s->button1Type, NoticeDialog::kClose);
  EXPECT_EQ(s->button2Type, NoticeDialog::kQuit);
  EXPECT_EQ(s->button2Url, "https://x.example/");
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Counts decoded code points, so a letter and its combining mark make two here although the cap
// takes them as one. The captions measured with it below hold no such marks.
std::size_t characters(const std::string& s) { return eng::decodeUtf8(s).size(); }

TEST(NoticeDialogCap, CutsByCharactersAndKeepsMarksWithTheirLetter) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t count;
    std::string expected;
  };
  // Each of these letters takes three bytes in UTF-8, so 400 of them are 1200 bytes. A cap that
  // counted bytes would cut this text.
  const std::string kana400 = repeated("あ", 400);
  // The ellipsis counts toward the cap: "Hello!" at five becomes four letters and "…". The same
  // holds for joined characters: three emoji pairs at a cap of two leave one whole pair and "…".
  const Case cases[] = {
      {"short", "Hello", 5, "Hello"},
      {"one over", "Hello!", 5, "Hell…"},
      {"kana at the cap", kana400, 400, kana400},
      {"kana over the cap", kana400 + "い", 400, repeated("あ", 399) + "…"},
      // か with a combining voicing mark is one character, ガ
      {"voicing marks", repeated("か\u3099", 4), 3, repeated("か\u3099", 2) + "…"},
      {"accents", "e\u0301e\u0301e\u0301", 3, "e\u0301e\u0301e\u0301"},
      {"joined emoji", repeated("👩\u200D👧", 3), 2, "👩\u200D👧…"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NoticeDialog::capped(c.text, c.count), c.expected) << c.name;
  }
}

class Dialog : public TitleSceneTest {
 public:
  NoticeDialog& dialog() { return *node("commonDialog")->getComponent<NoticeDialog>(); }
  eng::Node* frame() { return node("commonDialog/CommonDialog/Frame"); }
  // The rect of `n` in the frame's units.
  std::pair<eng::Vec2, eng::Vec2> inFrame(eng::Node* n) {
    // The position is taken as the node's centre and is not carried up through parents, so the
    // result is right only for a node directly under the frame, as the caption is.
    const eng::Vec2 centre = n->anchoredPosition();
    const eng::Vec2 half = n->rectSize() * 0.5f;
    return {centre - half, centre + half};
  }
};

TEST_F(Dialog, EveryCaptionStaysInsideItsBoxAboveTheButtons) {
  struct Case {
    const char* name;
    std::string caption;
    bool cut;
  };
  // The cut of 400 * 3 bytes falls between characters, because each one here takes three bytes: 45
  // repeats of 9 are 405 characters, of which 400 stay. That text must pass whole while the 420
  // characters of "no spaces" must be cut, so the two cases hold the cap from both sides.
  const Case cases[] = {
      {"a line", "New planets to find!", false},
      {"300 Japanese", repeated("あたらしい ほしが みつかったよ。", 19), false},
      {"400 kanji and kana", repeated("宇宙の星を見つけた", 45).substr(0, 400 * 3), false},
      {"900 KB", repeated("うちゅう", 75'000), true},
      {"long English", repeated("A new planet is waiting for you in the picture book. ", 12), true},
      {"no spaces", repeated("https://news.example/", 20), true},
  };
  open("ja");
  eng::Node* captionNode = node("commonDialog/CommonDialog/Frame/Caption");
  auto* caption = captionNode->getComponent<eng::Text>();
  // The box itself lies in the frame and above both rows of buttons.
  const auto [boxMin, boxMax] = inFrame(captionNode);
  // The frame's origin is taken to be its centre, so its edges lie half its size away on either
  // side.
  const eng::Vec2 frameHalf = frame()->rectSize() * 0.5f;
  EXPECT_GE(boxMin.x, -frameHalf.x);
  EXPECT_LE(boxMax.x, frameHalf.x);
  EXPECT_LE(boxMax.y, frameHalf.y);
  for (const char* row : {"1Button/Button", "2Button/Button1", "2Button/Button2"}) {
    eng::Node* button = node(std::string("commonDialog/CommonDialog/Frame/") + row);
    // A button lies inside a row and not directly in the frame, so the row's own height is added
    // before half the button's.
    const float buttonTop = button->parent()->anchoredPosition().y + button->anchoredPosition().y +
                            button->rectSize().y * 0.5f;
    EXPECT_GT(boxMin.y, buttonTop) << row;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoticeDialog::Settings s;
    s.shown = true;
    s.caption = c.caption;
    s.button1Text = "OK";
    node("commonDialog")->setActive(true);
    dialog().setUp(s, nullptr);
    dialog().show();
    frames(1);
    EXPECT_LE(characters(caption->text), NoticeDialog::kMaxCaptionCharacters);
    EXPECT_EQ(caption->text.ends_with("…"), c.cut);
    const eng::Vec2 min = captionNode->rectMin();
    const eng::Vec2 max = min + captionNode->rectSize();
    // Each extreme starts at the opposite edge of the box, so that the glyphs can move it outward
    // from there.
    float lowest = max.y, highest = min.y, widest = min.x;
    for (const eng::GlyphQuad& g : caption->glyphs()) {
      lowest = std::min(lowest, g.min.y);
      highest = std::max(highest, g.max.y);
      widest = std::max(widest, g.max.x);
      // The half unit here and below allows for rounding at the box's edges.
      EXPECT_GE(g.min.x, min.x - 0.5f);
    }
    EXPECT_GE(lowest, min.y - 0.5f) << "at font size " << caption->shownFontSize();
    EXPECT_LE(highest, max.y + 0.5f);
    EXPECT_LE(widest, max.x + 0.5f) << "at font size " << caption->shownFontSize();
    // The size is in bytes. Of these cases only "a line", with 20, falls under the limit; the
    // longer captions may shrink to fit.
    if (c.caption.size() < 40) {
      EXPECT_EQ(caption->shownFontSize(), caption->fontSize) << "a short caption keeps its full size";
    }
  }
}

TEST_F(Dialog, CloseTypesCallBackAndUnknownTypesOpenLikeTypeTwo) {
  struct Case {
    int type;
    bool hides;
    bool opens;
  };
  // 7 stands for a type the dialog does not know. It must behave as kOpen does: the address opens
  // and the dialog stays up.
  const Case cases[] = {{NoticeDialog::kClose, true, false}, {NoticeDialog::kCloseAndOpen, true, true},
                        {NoticeDialog::kOpen, false, true}, {7, false, true}};
  LinkSettings links;
  links.parentalGate = false;  // the gate has its own tests
  open("ja", links);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    wayOut = RecordingWayOut{};
    int closed = 0;
    Settings s;
    s.shown = true;
    s.button1Text = "OK";
    s.button1Type = c.type;
    s.button1Url = "https://notice.example/";
    // An earlier case may have closed the dialog, so the node is switched on again before each
    // set-up.
    node("commonDialog")->setActive(true);
    dialog().setUp(s, [&closed] { ++closed; });
    dialog().show();
    dialog().ActionButton1();
    EXPECT_EQ(!dialog().isShown(), c.hides);
    // The callback belongs to closing: it runs once when the button hides the dialog and not at
    // all when the dialog stays.
    EXPECT_EQ(closed, c.hides ? 1 : 0);
    EXPECT_EQ(wayOut.opened.size(), c.opens ? 1u : 0u);
  }
}

}  // namespace
}  // namespace title_test
