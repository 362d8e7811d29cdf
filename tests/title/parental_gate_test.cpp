// SPDX-License-Identifier: GPL-3.0-or-later
// Every way out of the game waits behind the grown-ups' gate, and only web addresses are ever
// opened.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "services/notice_dialog.h"
#include "tests/title/title_scene_fixture.h"

namespace title_test {
namespace {

// Ways out are recorded and not carried out, so a test can press a button, answer the gate and
// then count what got through.
class Gate : public TitleSceneTest {
 public:
  NoticeDialog& dialog() { return *node("commonDialog")->getComponent<NoticeDialog>(); }
  void setUpDialog(int type, const std::string& url) {
    NoticeDialog::Settings s;
    s.shown = true;
    s.caption = "notice";
    s.button1Text = "OK";
    s.button1Type = type;
    s.button1Url = url;
    // Called more than once in a test, and the dialog may have been closed in between, so the node
    // is switched on each time.
    node("commonDialog")->setActive(true);
    dialog().setUp(s, nullptr);
    dialog().show();
  }
};

struct WayOutCase {
  const char* name;
  std::function<void(Gate&)> press;
  const char* opens;  // the address opened, or null for the clipboard or a quit
};

TEST_F(Gate, EveryWayOutWaitsForTheRightAnswer) {
  // The table below keeps bare pointers into these strings, so both locals must outlive it.
  const LinkSettings links = allLinks();
  const std::string maker = links.maker + TitleScene::kMakerQuery;
  const WayOutCase cases[] = {
      {"maker", [](Gate& g) { g.title().PushTarvic(); }, maker.c_str()},
      {"picture book", [](Gate& g) { g.title().PushPictureBook(); }, links.pictureBook.c_str()},
      {"line send", [](Gate& g) { g.title().PushLW_LIntro(); }, links.lineSend.c_str()},
      {"line friend", [](Gate& g) { g.title().PushLW_LFriend(); }, links.lineFriend.c_str()},
      {"twitter", [](Gate& g) { g.title().PushLW_TW(); }, links.twitter.c_str()},
      {"facebook", [](Gate& g) { g.title().PushLW_FB(); }, links.facebook.c_str()},
      {"instagram", [](Gate& g) { g.title().PushLW_INSTA(); }, links.instagram.c_str()},
      {"review", [](Gate& g) { g.title().PushReviewYes(); }, links.review.c_str()},
      {"copy", [](Gate& g) { g.title().PushLW_COPY(); }, nullptr},
      {"dialog close and open",
       [](Gate& g) { g.setUpDialog(NoticeDialog::kCloseAndOpen, "https://notice.example/a"); g.dialog().ActionButton1(); },
       "https://notice.example/a"},
      {"dialog open",
       [](Gate& g) { g.setUpDialog(NoticeDialog::kOpen, "https://notice.example/b"); g.dialog().ActionButton1(); },
       "https://notice.example/b"},
      {"dialog quit", [](Gate& g) { g.setUpDialog(NoticeDialog::kQuit, ""); g.dialog().ActionButton1(); }, nullptr},
  };
  open("ja", links);
  for (const WayOutCase& c : cases) {
    SCOPED_TRACE(c.name);
    wayOut = RecordingWayOut{};
    c.press(*this);
    EXPECT_EQ(wayOut.total(), 0);
    // The right answer later in each case also keeps this loop going: it clears the wrong one.
    // Without it, the third wrong answer in a row would make the gate show its clock and the
    // fourth case would fail.
    answerGate(false);  // a wrong answer closes the gate and nothing happens
    EXPECT_FALSE(gate().isOpen());
    EXPECT_EQ(wayOut.total(), 0);

    // The wrong answer dropped the action, so the button has to be pressed again.
    c.press(*this);
    answerGate(true);
    EXPECT_EQ(wayOut.total(), 1);
    // Copying and quitting have no address to compare, so for them the count above is the whole
    // check.
    if (c.opens) {
      EXPECT_EQ(wayOut.opened, std::vector<std::string>{c.opens});
    }
  }
  EXPECT_EQ(wayOut.copied.size(), 0u);  // each case starts afresh; the copy case checked its own
}

TEST_F(Gate, TheCopyPutsTheSentenceOfTheLanguageOnTheClipboard) {
  open("en", allLinks());
  title().PushLW_COPY();
  answerGate(true);
  ASSERT_EQ(wayOut.copied.size(), 1u);
  EXPECT_NE(wayOut.copied[0].find("Plomet"), std::string::npos);
}

TEST_F(Gate, OnlyWebAddressesAreEverOpened) {
  open();
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "HTTPS://x",
                          "ftp://x.example/", "https://", "", " https://x.example/", "mailto:a@b"}) {
    SCOPED_TRACE(url);
    setUpDialog(NoticeDialog::kOpen, url);
    dialog().ActionButton1();
    EXPECT_FALSE(gate().isOpen());  // refused before a grown-up is even asked
    // The opening call refuses the address by itself as well, so the rule does not hang on the
    // dialog alone.
    EXPECT_FALSE(WayOut::open(url));
  }
  EXPECT_TRUE(wayOut.opened.empty());
  EXPECT_TRUE(WayOut::isWebAddress("http://x.example/"));
  EXPECT_TRUE(WayOut::isWebAddress("https://x.example/"));
}

TEST_F(Gate, AsksMultiplicationsOfThreeToNineAndTakesTwoDigits) {
  open();
  // The numbers change from one question to the next, so many are asked to test the range. Asking
  // again while the gate is open simply replaces the question.
  for (int k = 0; k < 50; ++k) {
    gate().ask([] {});
    ASSERT_GE(gate().numberA, ParentalGate::kLowest);
    ASSERT_LE(gate().numberA, ParentalGate::kHighest);
    ASSERT_GE(gate().numberB, ParentalGate::kLowest);
    ASSERT_LE(gate().numberB, ParentalGate::kHighest);
  }
  EXPECT_EQ(gate().questionText->text,
            std::to_string(gate().numberA) + " × " + std::to_string(gate().numberB) + " =");
  // "1" and "2" are taken. "3" would be a third digit, "x" is no digit and "12" is not a single
  // key, so the answer stays at "12".
  for (const char* key : {"1", "2", "3", "x", "12"}) gate().PushGateKey(key);
  EXPECT_EQ(gate().answerText->text, "12");
  gate().PushGateErase();
  EXPECT_EQ(gate().answerText->text, "1");
  gate().PushGateOk();  // "1" is never a product of two numbers from 3 to 9
  EXPECT_FALSE(gate().isOpen());
  int ran = 0;
  gate().ask([&] { ++ran; });
  gate().PushGateOk();  // no answer at all
  EXPECT_EQ(ran, 0);
}

// The clock the gate's waits run on, moved by hand.
class GateClock : public Gate {
 public:
  void SetUp() override {
    Gate::SetUp();
    // Any fixed moment would do, since the tests look only at how far the clock moves from it.
    clock() = GateWait::Clock::time_point(std::chrono::seconds(1'800'000'000));
    ParentalGate::now = [] { return clock(); };
  }
  void TearDown() override {
    // The time source is shared by all gates in the process, so the real clock must return before
    // other tests run.
    ParentalGate::now = &eng::wallClockNow;
    Gate::TearDown();
  }
  // Static, so that the plain function set as the gate's time source can reach it without a
  // fixture object.
  static GateWait::Clock::time_point& clock() {
    static GateWait::Clock::time_point t;
    return t;
  }
  // Moving the clock changes nothing by itself; the frame after it lets the gate notice the new
  // time.
  void later(int seconds) {
    clock() += std::chrono::seconds(seconds);
    frames(1);
  }
  void wrongAnswers(int count) {
    for (int k = 0; k < count; ++k) {
      title().PushTarvic();
      // Each wrong answer needs a gate that asks. If an earlier wait were still running, the
      // answers would not count and the test would go astray.
      ASSERT_FALSE(gate().isWaiting());
      answerGate(false);
    }
  }
  // Both this and waits() are false while the gate is closed, so neither is just the opposite of
  // the other.
  bool asks() {
    return gate().isOpen() && !gate().isWaiting() && shows("parentalGate/Window/Keypad") &&
           shows("parentalGate/Window/Question") && !shows("parentalGate/Window/Clock");
  }
  bool waits() {
    return gate().isOpen() && gate().isWaiting() && shows("parentalGate/Window/Clock") &&
           !shows("parentalGate/Window/Keypad") && !shows("parentalGate/Window/Question");
  }
  float handDegrees() { return node("parentalGate/Window/Clock/Hand")->localEulerAngles().z; }
};

TEST_F(GateClock, ThreeWrongAnswersInARowMakeTheGateShowAClockFirst) {
  open("ja", allLinks());
  wrongAnswers(3);
  // The wait shows at the next request, not at the third wrong answer itself, which closes the
  // gate as usual.
  title().PushTarvic();
  ASSERT_TRUE(waits());
  EXPECT_NEAR(handDegrees(), 0, 0.01);
  // Keys do nothing while it waits.
  gate().PushGateKey("7");
  gate().PushGateOk();
  EXPECT_TRUE(waits());
  EXPECT_EQ(gate().answer, "");
  later(5);
  EXPECT_TRUE(waits());
  // Five of ten seconds is half a turn. The sign is dropped because half a turn may read as 180 or
  // as -180.
  EXPECT_NEAR(std::fabs(handDegrees()), 180, 0.5) << "half way round in half the wait";
  later(5);
  ASSERT_TRUE(asks()) << "the question comes once the hand is round";
  answerGate(true);
  EXPECT_EQ(wayOut.opened.size(), 1u) << "the action asked for during the wait runs";
  // The right answer forgot the wrong ones: the next three wait ten seconds again.
  wrongAnswers(3);
  title().PushTarvic();
  // Nine seconds and then one more pin the wait at ten. Had the count gone on from before, it
  // would be thirty.
  later(9);
  EXPECT_TRUE(waits());
  later(1);
  EXPECT_TRUE(asks());
}

TEST_F(GateClock, TheWaitsGrowAndOutlastANewScene) {
  open("ja", allLinks());
  struct Step {
    int wrongAnswers;
    int waitSeconds;
  };
  // Wrong answers add up across the steps, to 3, 6, 9 and 12, because no right one comes between.
  // The waits grow from 10 to 30 to 60 seconds and then stay at 60.
  for (const Step& step : {Step{3, 10}, Step{3, 30}, Step{3, 60}, Step{3, 60}}) {
    SCOPED_TRACE(step.waitSeconds);
    wrongAnswers(step.wrongAnswers);
    restart();  // leaving the title and coming back forgets nothing
    title().PushTarvic();
    ASSERT_TRUE(waits());
    later(step.waitSeconds - 1);
    EXPECT_TRUE(waits());
    later(1);
    ASSERT_TRUE(asks());
    // Closing without an answer neither adds a wrong guess nor forgets the earlier ones, so the
    // next step starts from the same count.
    gate().close();
  }
  // Closing the gate or pressing OK with nothing typed is no guess.
  for (int k = 0; k < 3; ++k) {
    title().PushTarvic();
    gate().PushGateOk();
  }
  title().PushTarvic();
  // Three empty tries in a row would have brought the clock back if they counted as guesses.
  EXPECT_TRUE(asks());
}

TEST_F(Gate, SwitchedOffEveryActionRunsAtOnce) {
  LinkSettings links = allLinks();
  links.parentalGate = false;
  open("ja", links);
  title().PushTarvic();
  // The gate does not even open, and the address is already recorded by the time the press
  // returns.
  EXPECT_FALSE(gate().isOpen());
  EXPECT_EQ(wayOut.opened.size(), 1u);
}

}  // namespace
}  // namespace title_test
