// SPDX-License-Identifier: GPL-3.0-or-later
// The remote settings reach the title from a local server: the notice dialog with one or two
// buttons, only soon after the game started, and the picture-book site button in Japanese.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/scene/scene_loader.h"
#include "engine/ui/text.h"
#include "services/notice_dialog.h"
#include "services/remote_settings.h"
#include "services/service_settings.h"
#include "tests/engine/loopback_http_server.h"
#include "tests/title/title_scene_fixture.h"

namespace title_test {
namespace {

using json = nlohmann::json;

// Each test has a local server of its own. openServed sets the answer, points the service settings
// at it, starts the remote settings and then opens the title, waiting until the title has stopped
// waiting for them.
class Notice : public TitleSceneTest {
 public:
  bool online() const override { return true; }
  void TearDown() override {
    // These settings are shared by the whole process, so they are put back before the next test
    // could read the address of a server that is gone.
    ServiceSettings::current() = {};
    TitleSceneTest::TearDown();
  }
  /// Serves these remote settings and opens the title once they have arrived.
  void openServed(const json& answer, const std::string& language = "ja", double startedSecondsAgo = 0) {
    // The route and its address must be in place before the remote settings node is made, since
    // that node is what asks for them.
    server_.route("/config", answer.dump());
    ServiceSettings::current().remoteConfigUrl = server_.url("/config");
    ASSERT_NE(eng::instantiatePersistentTemplate({"RemoteSettings"}), nullptr);
    // Set before the title opens, because the title judges by this time whether the game started
    // recently enough for a notice.
    rt().time.realTime = startedSecondsAgo;
    open(language, allLinks());
    // The answer comes over a real connection, so the loop sleeps between frames to let it arrive.
    // 600 rounds of 2 ms allow at least 1.2 seconds before the check below fails.
    for (int i = 0; i < 600 && title().waitingForSettings; ++i) {
      engine_.runFrame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(title().waitingForSettings);
  }
  std::string textOf(const std::string& path) { return node(path)->getComponent<eng::Text>()->text; }

  eng::test::LoopbackHttpServer server_;
};

const char* kFrame = "commonDialog/CommonDialog/Frame";

TEST_F(Notice, OneButtonDialogFromTheServerClosesWithItsButton) {
  // The notice is JSON text inside JSON: the inner dump makes it a string value, and openServed
  // then dumps the whole answer around it.
  openServed({{"CommonDialog_contents",
               json{{"isDisplay", true}, {"caption", "New planets!"}, {"button1Text", "OK"}}.dump()}});
  // Shows that the wait ended because the answer came and not because the time ran out.
  EXPECT_LT(title().settingsWaited, kRemoteSettingsWaitSeconds);
  ASSERT_TRUE(shows("commonDialog/CommonDialog"));
  EXPECT_EQ(textOf(std::string(kFrame) + "/Caption"), "New planets!");
  // With no text for a second button, the row with one button is used.
  EXPECT_TRUE(shows(std::string(kFrame) + "/1Button"));
  EXPECT_FALSE(shows(std::string(kFrame) + "/2Button"));
  EXPECT_EQ(textOf(std::string(kFrame) + "/1Button/Button/Text"), "OK");
  // The served text names no type for this button, so the default applies: it closes the dialog
  // and opens nothing.
  node("commonDialog")->getComponent<NoticeDialog>()->ActionButton1();
  EXPECT_FALSE(shows("commonDialog/CommonDialog"));
  EXPECT_EQ(wayOut.total(), 0);
}

TEST_F(Notice, TwoButtonDialogOpensItsPageBehindTheGate) {
  openServed({{"CommonDialog_contents", json{{"isDisplay", true}, {"caption", "Update"},
                                             {"button1Text", "Later"}, {"button2Text", "See"},
                                             {"button2Type", 1}, {"button2Url", "https://news.example/"}}
                                            .dump()}});
  ASSERT_TRUE(shows(std::string(kFrame) + "/2Button"));
  EXPECT_FALSE(shows(std::string(kFrame) + "/1Button"));
  EXPECT_EQ(textOf(std::string(kFrame) + "/2Button/Button1/Text"), "Later");
  EXPECT_EQ(textOf(std::string(kFrame) + "/2Button/Button2/Text"), "See");
  node("commonDialog")->getComponent<NoticeDialog>()->ActionButton2();
  // The dialog goes away at the press, before the gate is answered. The page opens only after the
  // right answer.
  EXPECT_FALSE(shows("commonDialog/CommonDialog"));
  answerGate(true);
  EXPECT_EQ(wayOut.opened, std::vector<std::string>{"https://news.example/"});
}

TEST_F(Notice, NoDialogLateInTheRun) {
  const json shown{{"isDisplay", true}, {"caption", "x"}, {"button1Text", "OK"}};
  // One second past the limit, with a notice that would otherwise be shown.
  openServed({{"CommonDialog_contents", shown.dump()}}, "ja", TitleScene::kNoticeWithinSeconds + 1);
  EXPECT_FALSE(shows("commonDialog"));
}

TEST_F(Notice, BrokenNoticeTextShowsNothing) {
  // The outer answer is sound JSON and only the notice inside it is cut short, so the failure
  // arises when the dialog's own text is read.
  openServed({{"CommonDialog_contents", "{\"isDisplay\": true,"}});
  EXPECT_FALSE(shows("commonDialog"));
}

TEST_F(Notice, VisitsToTheTitleAskTheServerOnceAndKeepItsValues) {
  openServed({{"PictureBookButton_on", true}}, "ja");
  for (int visit = 0; visit < 3; ++visit) {
    restart();
    pastRemoteWait();
    EXPECT_TRUE(shows("btnPictureBook"));
  }
  // Four openings of the title, the first and three restarts, share one request: the remote
  // settings node is persistent and is made once, in openServed.
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(Notice, ThePictureBookButtonShowsInJapaneseOnly) {
  openServed({{"PictureBookButton_on", true}}, "en");
  EXPECT_FALSE(shows("btnPictureBook"));
  restart();
  // The extra frames leave time for a button that would turn up late.
  frames(200);
  EXPECT_FALSE(shows("btnPictureBook"));
}

TEST_F(Notice, ThePictureBookButtonShowsInJapaneseWhenTheMakerSaysSo) {
  openServed({{"PictureBookButton_on", true}}, "ja");
  EXPECT_TRUE(shows("btnPictureBook"));
}

}  // namespace
}  // namespace title_test
