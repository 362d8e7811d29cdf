// SPDX-License-Identifier: GPL-3.0-or-later
// Analytics that stay on the machine: the first-boot time, play time in whole foreground
// seconds, and the JSON-lines file that only "analytics=local" writes.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/prefs/preference_store.h"
#include "services/local_analytics.h"
#include "tests/engine/scratch_folder.h"
#include "tests/services/service_run.h"

namespace {
using services::test::ServiceRun;
using Clock = LocalAnalytics::Clock;
using json = nlohmann::json;

// Kept outside the fixture because the function put in LocalAnalytics::now captures nothing and
// could not reach a member.
Clock::time_point fakeNow;

TEST(AnalyticsNames, FirstBootTicksCountFromYearOneAndMarkUtc) {
  // A tick is 100 nanoseconds. From year one to 1970 there are 62135596800 seconds, times ten
  // million ticks; bit 62 on top marks the time as UTC.
  EXPECT_EQ(LocalAnalytics::toUtcTicks(Clock::from_time_t(0)), 621355968000000000LL | (1LL << 62));
  const Clock::time_point t = Clock::from_time_t(1766620800);
  EXPECT_EQ(LocalAnalytics::fromUtcTicks(std::to_string(LocalAnalytics::toUtcTicks(t))), t);
  // Beyond the clock's years (1678 to 2262) a stored value is unreadable, not wrapped round.
  for (const char* bad : {"", "abc", "12x", "-5", "240501134501", "4611686018427387903"}) {
    // The last two are whole numbers but out of range: 240501134501 ticks are under seven hours
    // into year one, and 4611686018427387903 lies some 14,600 years after it.
    EXPECT_FALSE(LocalAnalytics::fromUtcTicks(bad)) << bad;
  }
}

class Analytics : public ::testing::Test {
 protected:
  void SetUp() override {
    fakeNow = Clock::from_time_t(1766620800);
    LocalAnalytics::now = [] { return fakeNow; };
  }
  // The clock is shared by the whole test program, so the real one has to come back for the tests
  // that follow.
  void TearDown() override { LocalAnalytics::now = &Clock::now; }

  // A test that calls this twice shares one folder between the runs. fakeNow stands still unless
  // the test moves it, so the frames played here add no time.
  std::unique_ptr<ServiceRun> start(bool local) {
    ServiceSettings settings;
    settings.analyticsLocal = local;
    auto run = std::make_unique<ServiceRun>(folder_.path(), settings);
    run->pauseBetweenFrames = false;
    EXPECT_TRUE(run->startServices());
    run->frames(2);
    return run;
  }
  std::string pref(ServiceRun& run, const char* key) { return run.rt().preferences->getString(key, ""); }
  // The user properties written to the local file, the latest value of each.
  std::map<std::string, std::string> properties() {
    // The lines are read in the order written and a later value replaces an earlier one. Event
    // lines carry no user_property and are passed over.
    std::map<std::string, std::string> found;
    std::ifstream in(folder_ / LocalAnalytics::kLogFileName);
    for (std::string line; std::getline(in, line);) {
      const json entry = json::parse(line);
      EXPECT_TRUE(entry.contains("time"));
      if (entry.contains("user_property")) found[entry["user_property"]] = entry["value"];
    }
    return found;
  }

  eng::test::ScratchFolder folder_;
};

TEST_F(Analytics, TheFirstRunStoresItsBootTimeAndReportsZero) {
  auto run = start(true);
  EXPECT_EQ(LocalAnalytics::fromUtcTicks(pref(*run, LocalAnalytics::kFirstBootKey)),
            fakeNow);
  auto p = properties();
  EXPECT_EQ(p["since_first_boot_days"], "0");
  EXPECT_EQ(p["since_first_boot_minutes"], "0");
  EXPECT_EQ(p["app_version"], PLOMET_VERSION);
  // Only the first five characters count, so the number of decimals written is left open.
  EXPECT_EQ(p["aspect_ratio"].substr(0, 5), "0.562");
  EXPECT_EQ(p["play_time_minutes"], "0");
}

TEST_F(Analytics, ALaterRunCountsWholeDaysAndMinutes) {
  // The first run is there only to store the boot time; it has to end before the clock moves on.
  start(false).reset();
  // The 59 seconds show that minutes are cut, not rounded: 3 days and 5 minutes are 4325, not
  // 4326.
  fakeNow += std::chrono::hours(24 * 3) + std::chrono::minutes(5) + std::chrono::seconds(59);
  auto run = start(true);
  auto p = properties();
  EXPECT_EQ(p["since_first_boot_days"], "3");
  EXPECT_EQ(p["since_first_boot_minutes"], std::to_string(3 * 24 * 60 + 5));
}

TEST_F(Analytics, PlayTimeIsWholeSecondsInTheForegroundOnly) {
  {
    auto run = start(false);
    // The half second is dropped at the pause, not carried over. Added to the 600 ms below it
    // would make 1.1 s, and the total would read 91.
    fakeNow += std::chrono::milliseconds(90500);
    run->engine.onPause(true);
    EXPECT_EQ(pref(*run, LocalAnalytics::kPlayTimeKey), "90");
    fakeNow += std::chrono::minutes(20);  // in the background: not play
    run->engine.onPause(false);
    fakeNow += std::chrono::milliseconds(600);  // a stay under a second adds nothing
    run->engine.onPause(true);
    EXPECT_EQ(pref(*run, LocalAnalytics::kPlayTimeKey), "90");
    fakeNow += std::chrono::minutes(5);
    run->engine.onPause(false);
    fakeNow += std::chrono::seconds(30);
  }  // quitting counts the last stretch, once
  // The clock has not moved since the quit, so 90 + 30 = 120 must stand. Another 30 here would
  // mean the last stretch was counted twice.
  auto run = start(false);
  EXPECT_EQ(pref(*run, LocalAnalytics::kPlayTimeKey), "120");
}

TEST_F(Analytics, OffWritesNoFileAndLocalWritesEvents) {
  {
    auto run = start(false);
    // The same call is made in both modes, so only the setting decides whether a file appears.
    run->rt().scenes.findComponent<LocalAnalytics>()->logPhotoSaved(3, 7);
    EXPECT_FALSE(std::filesystem::exists(folder_ / LocalAnalytics::kLogFileName));
  }
  auto run = start(true);
  run->rt().scenes.findComponent<LocalAnalytics>()->logPhotoSaved(3, 7);
  std::ifstream in(folder_ / LocalAnalytics::kLogFileName);
  json last;
  // Starting up writes lines of its own, so only the last one is the photo event.
  for (std::string line; std::getline(in, line);) last = json::parse(line);
  EXPECT_EQ(last["event"], "save_photo");
  EXPECT_EQ(last["parameters"], (json{{"unique_num", 3}, {"total_num", 7}}));
}

}  // namespace
