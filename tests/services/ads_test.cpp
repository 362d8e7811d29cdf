// SPDX-License-Identifier: GPL-3.0-or-later
// The ad client over the house ads: no banner space and no slots without ads, the pacing of
// interstitials, the wait for one that opens, the back-off after failures, and a banner height
// that only grows.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "services/ad_pacer.h"
#include "services/ad_slots.h"
#include "services/house_ad_provider.h"
#include "tests/engine/scratch_folder.h"
#include "tests/services/service_run.h"

namespace {
using services::test::ServiceRun;
constexpr int kFps = 60;

class Ads : public ::testing::Test {
 protected:
  void startWith(ServiceSettings::Ads ads, const std::filesystem::path& adsDir = {}) {
    ServiceSettings settings;
    settings.ads = ads;
    settings.adsDir = adsDir;
    run_ = std::make_unique<ServiceRun>(folder_.path(), settings);
    run_->pauseBetweenFrames = false;  // nothing here waits for the network
    ASSERT_TRUE(run_->started);
    client_ = run_->make<AdPacer>("AdPacer");
    ASSERT_NE(client_, nullptr);
    run_->frames(1);
  }
  HouseAdProvider* house() {
    AdSlots* m = client_->slots();
    return m ? dynamic_cast<HouseAdProvider*>(m->provider.get()) : nullptr;
  }
  // Frames until the end callback has come `ends` times in all; how many it took.
  int framesUntilEnds(int& counter, int ends) {
    int n = 0;
    while (counter < ends && n < 100 * kFps) {
      run_->frames(1);
      ++n;
    }
    return n;
  }
  void tap() {
    run_->rt().input.queueDown(0, {375, 667});
    run_->frames(1);
    run_->rt().input.queueUp(0, {375, 667});
    run_->frames(1);
  }

  eng::test::ScratchFolder folder_;
  std::unique_ptr<ServiceRun> run_;
  AdPacer* client_ = nullptr;
};

TEST_F(Ads, WithoutAdsThereIsNoBannerSpaceNoManagerAndNoInterstitial) {
  startWith(ServiceSettings::Ads::none);
  EXPECT_EQ(client_->bannerHeightInPixels + client_->bannerMarginPixels + client_->safeAreaOffsetPixels, 0);
  run_->frames(12 * kFps);
  EXPECT_EQ(client_->slots(), nullptr);
  EXPECT_FALSE(client_->IsReadyInterstitial());
}

TEST_F(Ads, HouseAdsLoadTheFirstInterstitialTenSecondsAfterTheStart) {
  startWith(ServiceSettings::Ads::house);
  ASSERT_NE(house(), nullptr);
  EXPECT_GT(house()->bannerCount(), 0u);
  EXPECT_GT(house()->interstitialCount(), 0u);
  run_->frames(9 * kFps);
  EXPECT_FALSE(client_->IsReadyInterstitial());
  run_->frames(2 * kFps);
  EXPECT_TRUE(client_->IsReadyInterstitial());
}

TEST_F(Ads, TheFirstFourCallsShowNothingThenAnAdHoldsTheSceneUntilItIsTapped) {
  startWith(ServiceSettings::Ads::house);
  run_->frames(11 * kFps);
  ASSERT_TRUE(client_->IsReadyInterstitial());
  int starts = 0, ends = 0;
  const auto call = [&] { client_->callInterstitialAd(client_, [&] { ++starts; }, [&] { ++ends; }); };
  for (int n = 1; n <= 4; ++n) {
    call();
    // One real second before asking, one more for the ad to open: about two in all.
    EXPECT_NEAR(framesUntilEnds(ends, n), 2 * kFps, 2) << "call " << n;
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(house()->showingInterstitial());
    EXPECT_EQ(run_->rt().preferences->getInt(AdPacer::kInterstitialCallsKey, 0), n);
  }
  call();
  run_->frames(kFps + 2);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(house()->showingInterstitial());
  EXPECT_TRUE(client_->interstitialOpen);
  run_->frames(3 * kFps);  // the time-out has passed: the open ad keeps the scene waiting
  EXPECT_EQ(ends, 4);
  tap();
  run_->frames(2);
  EXPECT_EQ(ends, 5);
  EXPECT_FALSE(house()->showingInterstitial());
  run_->frames(5 * kFps);
  EXPECT_EQ(ends, 5) << "the scene goes on once";
}

TEST_F(Ads, AnUntouchedInterstitialClosesByItselfAndTheNextLoadsAfterTheRetryInterval) {
  startWith(ServiceSettings::Ads::house);
  run_->rt().preferences->setInt(AdPacer::kInterstitialCallsKey, 10);
  run_->frames(11 * kFps);
  int ends = 0;
  client_->callInterstitialAd(client_, nullptr, [&] { ++ends; });
  const int shownFor = framesUntilEnds(ends, 1) - kFps;
  EXPECT_NEAR(shownFor, HouseAdProvider::kInterstitialSeconds * kFps, 3);
  EXPECT_FALSE(client_->IsReadyInterstitial());
  run_->frames(49 * kFps);
  EXPECT_FALSE(client_->IsReadyInterstitial());
  run_->frames(2 * kFps);
  EXPECT_TRUE(client_->IsReadyInterstitial());
}

// An ad ends when it closes and when its open-wait times out: the scene that asked goes on once,
// and not at all once it has gone with its scene.
TEST_F(Ads, TheSceneGoesOnOnceAndNeverAfterItHasGone) {
  startWith(ServiceSettings::Ads::house);
  run_->rt().preferences->setInt(AdPacer::kInterstitialCallsKey, 10);
  run_->frames(11 * kFps);
  ASSERT_TRUE(client_->IsReadyInterstitial());
  int ends = 0;
  client_->callInterstitialAd(client_, nullptr, [&] { ++ends; });
  run_->frames(kFps + 2);  // the ad has just opened
  ASSERT_TRUE(house()->showingInterstitial());
  tap();                   // closed within its first second, before the time-out
  run_->frames(3 * kFps);
  EXPECT_EQ(ends, 1);

  run_->frames(HouseAdProvider::kInterstitialSeconds * kFps + 60 * kFps);
  ASSERT_TRUE(client_->IsReadyInterstitial());
  eng::Node* scene = run_->rt().scenes.active()->addRoot(std::make_unique<eng::Node>("Scene"));
  auto* owner = scene->addComponent<eng::Image>();
  client_->callInterstitialAd(owner, nullptr, [&] { ++ends; });
  scene->destroyImmediate();
  run_->frames(3 * kFps);
  tap();
  run_->frames(3 * kFps);
  EXPECT_EQ(ends, 1) << "the continuation of a scene that has gone is dropped";
}

TEST_F(Ads, ReloadsAfterFailuresBackOffAndStopAtSixtySeconds) {
  startWith(ServiceSettings::Ads::house);
  run_->frames(11 * kFps);
  AdSlots* slots = client_->slots();
  for (float expected : {1.f, 5.f, 20.f, 40.f, 60.f, 60.f, 60.f}) {
    slots->provider->destroyInterstitial();
    slots->hasInterstitial = false;
    client_->onInterstitialFailed();
    int waited = 0;
    while (!client_->IsReadyInterstitial() && waited < 70 * kFps) {
      run_->frames(1);
      ++waited;
    }
    EXPECT_NEAR(waited, expected * kFps, 2) << "after a failure the reload waits " << expected << " s";
  }
}

class BannerHeight : public Ads {
 protected:
  // A house ads folder whose only banner is a picture of that size.
  std::filesystem::path bannerFolder(int width, int height) {
    std::filesystem::path dir = folder_ / "ads";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "banner_test.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                                           << "\" height=\"" << height << "\"><rect width=\"" << width
                                           << "\" height=\"" << height << "\" fill=\"#ff0\"/></svg>";
    return dir;
  }
};

TEST_F(BannerHeight, OnlyATallerBannerRaisesTheSpaceAndAsksForALayout) {
  // The 750-pixel screen at density 2 is 375 dp wide; the client starts from 50 dp = 100 px.
  struct Case {
    int width, height;
    float expected;
  };
  const Case cases[] = {
      {750, 120, 120},  // 60 dp at that width: taller
      {750, 300, 180},  // as tall as a banner may be: 90 dp
      {750, 60, 100},   // 50 dp at the least: not taller, nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    startWith(ServiceSettings::Ads::house, bannerFolder(c.width, c.height));
    run_->frames(3);
    EXPECT_FLOAT_EQ(client_->bannerHeightInPixels, c.expected);
    client_->bannerHeightChanged = false;
    run_->frames(2);
    EXPECT_FALSE(client_->bannerHeightChanged);
    run_.reset();
  }
}

}  // namespace
