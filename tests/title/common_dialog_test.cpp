// SPDX-License-Identifier: GPL-3.0-or-later
// The notice dialog's settings as the remote text gives them, and what each button type does.

#include <gtest/gtest.h>

#include <string>

#include "services/notice_dialog.h"
#include "tests/title/title_scene_fixture.h"

namespace title_test {
namespace {

using Settings = NoticeDialog::Settings;

TEST(NoticeDialogSettings, ReadsItsMembersAndKeepsDefaultsForWrongTypes) {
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
  EXPECT_EQ(s->button1Type, NoticeDialog::kClose);
  EXPECT_EQ(s->button2Type, NoticeDialog::kQuit);
  EXPECT_EQ(s->button2Url, "https://x.example/");
}

class Dialog : public TitleSceneTest {
 public:
  NoticeDialog& dialog() { return *node("commonDialog")->getComponent<NoticeDialog>(); }
};

TEST_F(Dialog, CloseTypesCallBackAndUnknownTypesOpenLikeTypeTwo) {
  struct Case {
    int type;
    bool hides;
    bool opens;
  };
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
    node("commonDialog")->setActive(true);
    dialog().setUp(s, [&closed] { ++closed; });
    dialog().show();
    dialog().ActionButton1();
    EXPECT_EQ(!dialog().isShown(), c.hides);
    EXPECT_EQ(closed, c.hides ? 1 : 0);
    EXPECT_EQ(wayOut.opened.size(), c.opens ? 1u : 0u);
  }
}

}  // namespace
}  // namespace title_test
