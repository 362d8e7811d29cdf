// SPDX-License-Identifier: GPL-3.0-or-later
// The remote settings: checked key by key, fetched from a real local server, kept for offline
// runs, and an end callback that comes exactly once whatever the answer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/dev_mode.h"
#include "services/remote_settings.h"
#include "tests/engine/loopback_http_server.h"
#include "tests/engine/scratch_folder.h"
#include "tests/services/service_run.h"

namespace {
using json = nlohmann::json;
using services::test::ServiceRun;

TEST(RemoteSettingValues, DefaultsAreTheBuiltInTable) {
  // An empty answer has no key to take, so every value read below is a default.
  const RemoteSettingValues v = RemoteSettingValues::fromAnswer(json::object());
  EXPECT_EQ(v.interstitialRetrySeconds, 50);
  EXPECT_TRUE(v.reviewThroughSystemPrompt);
  EXPECT_TRUE(v.adaptiveBanner);
  EXPECT_FALSE(v.pictureBookButton);
  EXPECT_FALSE(v.trackingDialog);
  EXPECT_EQ(v.trackingDialogType, 0);
  EXPECT_EQ(v.trackingDialogStartCount, 2);
  // The notice is held as JSON text. Parsing it compares the content and leaves the spacing open.
  EXPECT_EQ(json::parse(v.noticeDialog), (json{{"isDisplay", false}}));
}

TEST(RemoteSettingValues, EachKeyTakesOnlyItsOwnType) {
  struct Case {
    const char* member;
    json value;
    bool taken;
  };
  // A value of the wrong type is refused, not converted: 0 is no boolean, true is no number and
  // "30" is no integer. The range is checked per key, so -3 is fine for the dialog type but -1 is
  // not for the interval. The notice must be a string that itself parses as JSON.
  const Case cases[] = {
      {"Interstitial_retryInterval", 30, true},
      {"Interstitial_retryInterval", -1, false},      // a negative wait would retry at once forever
      {"Interstitial_retryInterval", 2.5, false},
      {"Interstitial_retryInterval", "30", false},
      {"Interstitial_retryInterval", 18446744073709551615ull, false},  // beyond 64 bits signed
      {"AdaptiveBanner_on", false, true},
      {"AdaptiveBanner_on", 0, false},
      {"PictureBookButton_on", "true", false},
      {"TrackingPermissionDialog_type", -3, true},
      {"TrackingPermissionDialog_startCount", true, false},
      {"CommonDialog_contents", R"({"isDisplay":true,"title":"x"})", true},
      {"CommonDialog_contents", "not json", false},
      {"CommonDialog_contents", json{{"isDisplay", true}}, false},  // an object, not its text
      {"NoSuchKey", 1, false},
  };
  for (const Case& c : cases) {
    // A fresh object for each case, so a key taken earlier can't make a later case pass. If
    // nothing was taken, contains() is false whether this is still null or an empty object.
    json accepted;
    RemoteSettingValues::fromAnswer(json{{c.member, c.value}}, &accepted);
    EXPECT_EQ(accepted.contains(c.member), c.taken) << c.member << " = " << c.value.dump();
  }
}

TEST(RemoteSettingValues, GoodKeysApplyBesideBadOnes) {
  json accepted;
  const auto v = RemoteSettingValues::fromAnswer(
      json{{"Interstitial_retryInterval", 7}, {"AdaptiveBanner_on", "no"}, {"extra", 1}}, &accepted);
  EXPECT_EQ(v.interstitialRetrySeconds, 7);
  EXPECT_TRUE(v.adaptiveBanner);
  // Comparing the whole object shows that neither the refused key nor the unknown one slipped
  // through to what is kept.
  EXPECT_EQ(accepted, (json{{"Interstitial_retryInterval", 7}}));
}

class RemoteConfigRun : public ::testing::Test {
 protected:
  // Makes only the RemoteSettings component and does not start the other services, so a request
  // reaches the server only when a test calls fetch. remote_ is set anew each time and is to be
  // used only while the returned run lives.
  std::unique_ptr<ServiceRun> start(const std::string& url, bool offline = false) {
    ServiceSettings settings;
    settings.remoteConfigUrl = url;
    settings.offline = offline;
    auto run = std::make_unique<ServiceRun>(folder_.path(), settings);
    EXPECT_TRUE(run->started);
    remote_ = run->make<RemoteSettings>("RemoteSettings");
    EXPECT_NE(remote_, nullptr);
    return run;
  }
  // Fetches and plays frames until the end callback has come (and a few more after it).
  int fetchAndCountEnds(ServiceRun& run) {
    // The callback holds a reference to this local counter, so it has to come before the function
    // returns.
    int ends = 0;
    remote_->fetch([&ends] { ++ends; });
    EXPECT_EQ(ends, 0) << "the end callback never runs inside Fetch";
    EXPECT_TRUE(run.framesUntil([&] { return ends > 0; }));
    // A second callback would arrive in these frames and make the count 2.
    run.frames(30);
    return ends;
  }
  // The path is the same for all runs of a test, which lets a test look at the file, remove it or
  // write its own before a start.
  std::filesystem::path cache() const { return folder_ / RemoteSettings::kCacheFileName; }

  eng::test::ScratchFolder folder_;
  eng::test::LoopbackHttpServer server_;
  RemoteSettings* remote_ = nullptr;
};

TEST_F(RemoteConfigRun, FetchedValuesAreCheckedCachedAndApplyAfterARestartOffline) {
  // One answer mixes good keys, a key of the wrong type and an unknown one, so the checks run on
  // the whole way from the server to the cache.
  server_.route("/config", json{{"Interstitial_retryInterval", 30},
                                {"PictureBookButton_on", true},
                                {"AdaptiveBanner_on", "yes"},
                                {"CommonDialog_contents", R"({"isDisplay":true})"},
                                {"Surprise", 1}}
                               .dump());
  {
    auto run = start(server_.url("/config"));
    EXPECT_EQ(fetchAndCountEnds(*run), 1);
    EXPECT_EQ(remote_->active().interstitialRetrySeconds, 30);
    EXPECT_TRUE(remote_->active().pictureBookButton);
    EXPECT_TRUE(remote_->active().adaptiveBanner);  // wrong type: the default stays
    EXPECT_EQ(remote_->active().noticeDialog, R"({"isDisplay":true})");
    EXPECT_TRUE(std::filesystem::exists(cache()));
  }
  // The next run is offline: nothing is fetched and the cached values apply.
  auto run = start(server_.url("/config"), true);
  // Read before any fetch in this run: the kept values are in force as soon as the component is
  // made.
  EXPECT_EQ(remote_->active().interstitialRetrySeconds, 30);
  EXPECT_TRUE(remote_->active().pictureBookButton);
  // The server is still up with the same route, so an unchanged count means that no connection was
  // tried, not that one failed.
  const int before = server_.acceptedCount();
  EXPECT_EQ(fetchAndCountEnds(*run), 1);
  EXPECT_EQ(server_.acceptedCount(), before);
  EXPECT_EQ(remote_->active().interstitialRetrySeconds, 30);
}

TEST_F(RemoteConfigRun, AFailedFetchLeavesTheValuesAndStillEndsOnce) {
  // The first answer breaks off before its closing brace; the second is valid JSON but a list,
  // which has no keys to read. The other two paths are given no route.
  server_.route("/broken", "{\"Interstitial_retryInterval\": 3");
  server_.route("/list", "[1, 2, 3]");
  for (const char* path : {"/broken", "/list", "/missing", "/silent"}) {
    SCOPED_TRACE(path);
    auto run = start(server_.url(path));
    // A short time-out, so a path that gives no answer ends its fetch within half a second.
    remote_->fetchTimeoutSeconds = 0.5;
    EXPECT_EQ(fetchAndCountEnds(*run), 1);
    EXPECT_FALSE(remote_->fetching());
    EXPECT_EQ(remote_->active().interstitialRetrySeconds, 50);
    // A failed fetch leaves no file behind, so the next run has nothing wrong to read.
    EXPECT_FALSE(std::filesystem::exists(cache()));
  }
}

TEST_F(RemoteConfigRun, WithoutAnAddressNothingIsFetched) {
  auto run = start("");
  EXPECT_EQ(fetchAndCountEnds(*run), 1);
  EXPECT_EQ(server_.acceptedCount(), 0);
  EXPECT_FALSE(remote_->active().pictureBookButton);
}

TEST_F(RemoteConfigRun, ACorruptCacheMeansTheDefaults) {
  // Written before the start, because the cache is read when the component is made. The run is
  // offline, so no fetch can put the values right and hide a bad read.
  std::ofstream(cache()) << "{\"Interstitial_retryInterval\": ";
  auto run = start(server_.url("/config"), true);
  EXPECT_EQ(remote_->active().interstitialRetrySeconds, 50);
}

// The clock the kept answer's age is read on, moved by hand.
class FreshnessRun : public RemoteConfigRun {
 protected:
  // The clock is a static that outlives a test, so it is set back to the same start each time. The
  // two routes differ only in the interval, 30 or 40, which tells the tests whose answer is in
  // force.
  void SetUp() override {
    clock() = eng::WallTime(std::chrono::hours(24 * 365 * 56));
    RemoteSettings::now = [] { return clock(); };
    server_.route("/config", json{{"Interstitial_retryInterval", 30}}.dump());
    server_.route("/other", json{{"Interstitial_retryInterval", 40}}.dump());
  }
  // Both the clock function and the developer mode are global and would otherwise reach into later
  // tests.
  void TearDown() override {
    RemoteSettings::now = &eng::wallClockNow;
    DevMode::set(false);
  }
  static eng::WallTime& clock() {
    static eng::WallTime t;
    return t;
  }
  int requests() const { return static_cast<int>(server_.requests().size()); }
};

TEST_F(FreshnessRun, AFetchedAnswerStandsForTwelveHoursUnlessAskedAgain) {
  struct Case {
    const char* name;
    std::chrono::minutes later;  // after the first fetch
    bool restart;
    bool refreshAsked;
    bool developerMode;
    bool fetches;
  };
  using std::chrono::hours, std::chrono::minutes;
  // The limit itself counts as old: 11 h 59 min still stands, 12 h fetches. An answer dated after
  // the present, as when the clock is set back an hour, can't be given an age and is fetched
  // again. A restart alone does not make an answer old.
  const Case cases[] = {
      {"the next visit", minutes(1), false, false, false, false},
      {"a restart the same evening", hours(5), true, false, false, false},
      {"a minute short of twelve hours", hours(12) - minutes(1), false, false, false, false},
      {"twelve hours on", hours(12), false, false, false, true},
      {"a grown-up asks again", minutes(1), true, true, false, true},
      {"the developer mode", minutes(1), false, false, true, true},
      {"a clock set back", -hours(1), true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the file of the case before, the first fetch below has to go to the server, and its
    // answer is dated `first`.
    std::filesystem::remove(cache());
    const eng::WallTime first = clock();
    auto run = start(server_.url("/config"));
    EXPECT_EQ(fetchAndCountEnds(*run), 1);
    const int before = requests();
    if (c.restart) {
      // The old run has to be gone before the next one opens the same folder. The new one is built
      // by hand because start() has no way to set refreshRemoteConfig.
      run.reset();
      ServiceSettings settings;
      settings.remoteConfigUrl = server_.url("/config");
      settings.refreshRemoteConfig = c.refreshAsked;
      run = std::make_unique<ServiceRun>(folder_.path(), settings);
      remote_ = run->make<RemoteSettings>("RemoteSettings");
      ASSERT_NE(remote_, nullptr);
      EXPECT_EQ(remote_->active().interstitialRetrySeconds, 30) << "the kept answer applies at once";
    }
    // Switched on only after the first fetch, so the mode bears on the second one alone.
    DevMode::set(c.developerMode);
    // Moved after the restart: the kept answer is loaded at its old time, and its age is judged
    // when fetch is called.
    clock() = first + c.later;
    EXPECT_EQ(fetchAndCountEnds(*run), 1);
    EXPECT_EQ(requests() - before, c.fetches ? 1 : 0);
    // Asking again is for one fetch, not for every visit of the run.
    DevMode::set(false);
    // The second fetch, where there was one, dated the answer by the moved clock, so it is fresh
    // again. That holds for the clock set back too, and a request here would mean that the refresh
    // setting was not used up.
    EXPECT_EQ(fetchAndCountEnds(*run), 1);
    EXPECT_EQ(requests() - before, c.fetches ? 1 : 0);
    EXPECT_EQ(remote_->active().interstitialRetrySeconds, 30);
    // Two days on, so the next case starts later than any time used in this one.
    clock() = first + hours(48);
  }
}

TEST_F(FreshnessRun, KeptValuesApplyOnlyToTheAddressTheyCameFrom) {
  {
    auto run = start(server_.url("/config"));
    fetchAndCountEnds(*run);
  }
  {
    // The address is taken out while the first run's answer, 30, was kept in the same folder. The
    // default of 50 shows that it is not applied without an address.
    auto run = start("");
    EXPECT_EQ(remote_->active().interstitialRetrySeconds, 50) << "the address was taken out";
  }
  {
    auto run = start(server_.url("/other"));
    // Until its own answer arrives, a new address gets the defaults and not the 30 kept from the
    // other one.
    EXPECT_EQ(remote_->active().interstitialRetrySeconds, 50) << "another address";
    const int before = requests();
    fetchAndCountEnds(*run);
    // The clock has not moved, so the kept answer is still young; only the changed address makes
    // this fetch go out.
    EXPECT_EQ(requests() - before, 1) << "another address is asked at once";
    EXPECT_EQ(remote_->active().interstitialRetrySeconds, 40);
  }
  // A cache an older version kept (the values alone) still applies while an address is set,
  // and the next visit fetches.
  std::ofstream(cache()) << json{{"Interstitial_retryInterval", 20}}.dump();
  auto run = start(server_.url("/config"));
  // The file holds neither an address nor a time. The 20 is therefore used at once, but it counts
  // as old, and the fetch below goes out.
  EXPECT_EQ(remote_->active().interstitialRetrySeconds, 20);
  const int before = requests();
  fetchAndCountEnds(*run);
  EXPECT_EQ(requests() - before, 1);
}

TEST_F(FreshnessRun, VisitsDuringAFetchWaitForThatOne) {
  auto run = start(server_.url("/config"));
  int ends = 0;
  // No frame is played between the three calls, so the second and third find the first still under
  // way. Each keeps its own callback, but they share one request.
  for (int visit = 0; visit < 3; ++visit) remote_->fetch([&ends] { ++ends; });
  EXPECT_TRUE(run->framesUntil([&] { return ends == 3; }));
  // More frames after the third callback, so that one called twice or a late second request would
  // still be seen.
  run->frames(30);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(requests(), 1);
}

}  // namespace
