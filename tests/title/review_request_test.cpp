// SPDX-License-Identifier: GPL-3.0-or-later
// When the review request comes: the third start, then not again for three days, and never
// without an address to send the grown-up to.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "base/prefs.h"
#include "tests/title/title_scene_fixture.h"
#include "title/review_request.h"

namespace title_test {
namespace {

using namespace std::chrono;
const system_clock::time_point kNow = sys_days{2026y / 12 / 24} + 10h + 30min;

TEST(ReviewStamp, WritesAndReadsUtcStamps) {
  EXPECT_EQ(ReviewRequest::stamp(kNow), "20261224103000");
  EXPECT_EQ(ReviewRequest::parseStamp("20261224103000"), kNow);
  for (const char* bad : {"", "2026122410300", "202612241030000", "2026122410300x", "20261324103000",
                          "20260230103000", "20261224243000", "20261224106000", "-0261224103000"}) {
    EXPECT_FALSE(ReviewRequest::parseStamp(bad).has_value()) << bad;
  }
}

class ReviewDecision : public TitleSceneTest {};

TEST_F(ReviewDecision, ComesOnTheThirdStartThenRestsThreeDays) {
  struct Case {
    int games;               // stored counter; 0 = none stored
    const char* lastReview;  // stored date; null = none stored
    bool hasAddress;
    bool shows;
  };
  const Case cases[] = {
      {0, nullptr, true, false},                 // first start
      {2, nullptr, true, false},                 // second
      {3, nullptr, true, true},                  // third
      {7, "20261222103001", true, false},        // a second less than three days ago
      {7, "20261221103000", true, true},         // exactly three days ago
      {7, "20261001000000", true, true},
      {7, "garbage", true, true},                // an unreadable date lets the request come
      {3, nullptr, false, false},                // nowhere to send the grown-up
      {7, "20261001000000", false, false},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.games) + " " + (c.lastReview ? c.lastReview : "-"));
    Prefs::setInt(ReviewRequest::kStartCountKey, c.games ? c.games : 1);
    Prefs::setString(ReviewRequest::kLastRequestKey, c.lastReview ? c.lastReview : "");
    EXPECT_EQ(ReviewRequest::decide(kNow, c.hasAddress), c.shows);
    EXPECT_EQ(Prefs::getInt(ReviewRequest::kStartCountKey, 0), (c.games ? c.games : 1) + 1);
    const std::string stored = Prefs::getString(ReviewRequest::kLastRequestKey, "");
    EXPECT_EQ(stored, c.shows ? ReviewRequest::stamp(kNow) : std::string(c.lastReview ? c.lastReview : ""));
  }
}

TEST_F(ReviewDecision, TheTitleShowsItOnceTheWaitEndsAndYesOpensTheReviewPage) {
  Prefs::setInt(ReviewRequest::kStartCountKey, 3);
  open("ja", allLinks());
  EXPECT_FALSE(shows("winReviewDialog"));  // not before the remote wait has ended
  pastRemoteWait();
  EXPECT_TRUE(shows("winReviewDialog"));
  EXPECT_TRUE(shows("winReviewDialog/PanelWin/TextGooglePlay"));
  EXPECT_FALSE(shows("winReviewDialog/PanelWin/TextAppStore"));
  EXPECT_EQ(Prefs::getInt(ReviewRequest::kStartCountKey, 0), 4);
  pastRemoteWait();  // the wait ends once per start
  EXPECT_EQ(Prefs::getInt(ReviewRequest::kStartCountKey, 0), 4);

  title().PushReviewYes();
  EXPECT_FALSE(shows("winReviewDialog"));
  EXPECT_TRUE(wayOut.opened.empty());
  answerGate(true);
  EXPECT_EQ(wayOut.opened, std::vector<std::string>{allLinks().review});
}

}  // namespace
}  // namespace title_test
