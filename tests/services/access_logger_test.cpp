// SPDX-License-Identifier: GPL-3.0-or-later
// The hourly usage hit against a real local server: once an hour across restarts and returns
// from the background, items escaped so they stay data, and nothing at all offline or unset.

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/preference_store.h"
#include "engine/web/web_client.h"
#include "services/usage_hit.h"
#include "tests/engine/loopback_http_server.h"
#include "tests/engine/scratch_folder.h"
#include "tests/services/service_run.h"

namespace {
using services::test::ServiceRun;
using Clock = UsageHit::Clock;

TEST(AccessLogTime, SeventeenDigitsOfLocalTimeRoundTrip) {
  // The 42 milliseconds show that the last three digits survive: four for the year, two each for
  // month, day, hour, minute and second, and three for the milliseconds make 17.
  const Clock::time_point t = Clock::from_time_t(1766620800) + std::chrono::milliseconds(42);
  const std::string text = UsageHit::formatLocalTime(t);
  EXPECT_EQ(text.size(), 17u);
  EXPECT_EQ(UsageHit::parseLocalTime(text), t);
  // In order: empty, a digit short, a digit too many, a letter at the end, month 13, hour 25 and
  // the 31st of February. The right length is not enough; the date has to exist.
  for (const char* bad : {"", "2026122500000000", "202612250000000000", "2026132500000000x", "20261325000000000",
                          "20261225250000000", "20260231120000000",
                          // real dates, but beyond the clock's centuries: unreadable, not wrapped round
                          "30240205011345023", "00010101000000000"}) {
    EXPECT_FALSE(UsageHit::parseLocalTime(bad)) << bad;
  }
}

TEST(AccessLogAddress, TheItemsJoinTheAddressesOwnQueryAndTheFragmentIsDropped) {
  struct Case {
    const char* base;
    bool japanese;
    const char* url;  // empty: no address to send to
  };
  // Slashes at the end of the base are dropped before the path is added, and the base's own query
  // comes first, joined to the items by an ampersand. A question mark after the # belongs to the
  // fragment and goes with it. A host with a space in it, or no host, gives an empty address.
  const Case cases[] = {
      {"https://maker.example", false, "https://maker.example/apps_settings/and/ad/PlometEN?kid&JP&10203"},
      {"https://maker.example/", true, "https://maker.example/apps_settings/and/ad/PlometJP?kid&JP&10203"},
      {"https://maker.example/site//", false, "https://maker.example/site/apps_settings/and/ad/PlometEN?kid&JP&10203"},
      {"https://maker.example/site?x=1#frag", false,
       "https://maker.example/site/apps_settings/and/ad/PlometEN?x=1&kid&JP&10203"},
      {"https://maker.example/site#frag?y=2", false,
       "https://maker.example/site/apps_settings/and/ad/PlometEN?kid&JP&10203"},
      {"http://maker.example:8080/a%20b?q=a%26b", true,
       "http://maker.example:8080/a%20b/apps_settings/and/ad/PlometJP?q=a%26b&kid&JP&10203"},
      {"https://maker example/", false, ""},
      {"https://", false, ""},
  };
  for (const Case& c : cases) {
    // French stands for the languages without a path of their own, which get the English one.
    EXPECT_EQ(UsageHit::hitUrl(c.base, c.japanese ? "ja" : "fr", "kid", "JP", "10203"), c.url) << c.base;
  }
}

// The folder and the server belong to the fixture and outlive each run, so a second start() within
// a test acts as a restart that finds the first run's preferences, while the server goes on
// counting.
class AccessLog : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* path : {UsageHit::kJapanesePath, UsageHit::kEnglishPath}) {
      server_.route(path, "counted");
    }
  }
  // Starting the services is part of this, so a hit that is due at the start may already be on its
  // way when the run is returned.
  std::unique_ptr<ServiceRun> start(const std::string& url, bool offline = false) {
    ServiceSettings settings;
    settings.accessLogUrl = url;
    settings.offline = offline;
    auto run = std::make_unique<ServiceRun>(folder_.path(), settings);
    EXPECT_TRUE(run->started);
    EXPECT_TRUE(run->startServices());
    return run;
  }
  int hits() const {
    int n = 0;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The prefix stops before the language and counts both paths.
    for (const std::string& target : server_.requests()) n += target.rfind("/apps_settings/and/ad/Plomet", 0) == 0;
    return n;
  }
  // Plays long enough for a hit to arrive, if one was sent.
  void settle(ServiceRun& run, int expectedHits) {
    // Tests that expect no new hit ask for one more than they should get. The wait then runs to
    // its limit, and a hit sent by mistake has time to show up.
    run.framesUntil([&] { return hits() >= expectedHits; }, 600);
    run.frames(20);
  }
  // Moves the stored time back instead of waiting for real time to pass. It has to be written in
  // the format the hit itself reads.
  void lastSentMinutesAgo(ServiceRun& run, int minutes) {
    run.rt().preferences->setString(UsageHit::kLastHitKey,
                                    UsageHit::formatLocalTime(Clock::now() - std::chrono::minutes(minutes)));
  }

  eng::test::ScratchFolder folder_;
  eng::test::LoopbackHttpServer server_;
};

TEST_F(AccessLog, AtMostOnceAnHourAcrossRestartsAndReturns) {
  {
    auto run = start(server_.url(""));
    settle(*run, 1);
    EXPECT_EQ(hits(), 1) << "the start sends";
    // A pause and its end stand for going to the background and coming back.
    run->engine.onPause(true);
    run->engine.onPause(false);
    settle(*run, 2);
    EXPECT_EQ(hits(), 1) << "a return within the hour does not";
    lastSentMinutesAgo(*run, 61);
    run->engine.onPause(true);
    run->engine.onPause(false);
    settle(*run, 2);
    EXPECT_EQ(hits(), 2) << "a return after an hour does";
  }
  {
    // The second hit has just stored a new time, so this start falls within its hour.
    auto run = start(server_.url(""));
    settle(*run, 3);
    EXPECT_EQ(hits(), 2) << "a restart within the hour does not";
    lastSentMinutesAgo(*run, 59);
    // Saved here so that the next run reads the changed time from the folder.
    run->rt().preferences->save();
  }
  {
    auto run = start(server_.url(""));
    settle(*run, 3);
    EXPECT_EQ(hits(), 2) << "59 minutes are not an hour";
    // Exactly an hour already counts as due, and the moments until the next start only add to it.
    lastSentMinutesAgo(*run, 60);
    run->rt().preferences->save();
  }
  auto run = start(server_.url(""));
  settle(*run, 3);
  EXPECT_EQ(hits(), 3) << "a restart an hour later does";
}

TEST_F(AccessLog, TheItemsArriveAsDataNotAsMoreParameters) {
  {
    // This run only plants the identifier. It has no address and its services are not started, so
    // the one hit counted below comes from the second run.
    ServiceRun first(folder_.path(), {});
    // Left unescaped, the ampersand and the equals sign would make a second parameter, x, out of
    // part of the identifier.
    first.rt().preferences->setString(UsageHitFacts::kInstallationIdKey, "kid&x=1");
    first.rt().preferences->save();
  }
  auto run = start(server_.url("/"));
  settle(*run, 1);
  ASSERT_EQ(hits(), 1);
  const std::string target = server_.requests().back();
  const std::string query = target.substr(target.find('?') + 1);
  EXPECT_EQ(query, "kid%26x%3D1&" + UsageHitFacts::country() + "&" +
                       UsageHitFacts::versionCode());
}

TEST_F(AccessLog, AnInstallationKeepsOneRandomIdentifier) {
  std::string first;
  {
    ServiceRun run(folder_.path(), {});
    first = UsageHitFacts::installationId();
    EXPECT_EQ(first.size(), 32u);
    // Asking twice in one run and once more after a restart shows that the identifier is stored,
    // not drawn anew on each call.
    EXPECT_EQ(UsageHitFacts::installationId(), first);
  }
  ServiceRun run(folder_.path(), {});
  EXPECT_EQ(UsageHitFacts::installationId(), first);
}

TEST_F(AccessLog, NothingIsSentOfflineOrWithoutAnAddress) {
  for (bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "no address");
    // One thing is missing at a time: the offline run has a working address, and the online run
    // has none.
    auto run = start(offline ? server_.url("") : "", offline);
    run->frames(120);
    run->engine.onPause(true);
    run->engine.onPause(false);
    run->frames(60);
    EXPECT_EQ(run->rt().web->sentCount(), 0);
    // A time stored without a hit would hold back the first real one for an hour.
    EXPECT_FALSE(run->rt().preferences->hasKey(UsageHit::kLastHitKey));
  }
  // Counts connections, not only requests, and covers both runs.
  EXPECT_EQ(server_.acceptedCount(), 0);
}

}  // namespace
