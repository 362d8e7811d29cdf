// SPDX-License-Identifier: GPL-3.0-or-later
// The weather clouds on their real templates: a show that stays at its screen place whatever
// the world does, the drop clocks, and the bolts that finish their flash before they hide.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "objects/rain_cloud.h"
#include "objects/rainbow_cloud.h"
#include "objects/thunder_cloud.h"
#include "engine/scene/scene_loader.h"
#include "engine/runtime/runtime.h"
#include "tests/objects/round_scene.h"

namespace {

using round_test::kFrame;
using round_test::RoundScene;

constexpr int kRain = 17, kRainbow = 18, kThunder = 20;

/// The cloud of catalog number no as the game makes it, with `trim` applied before Init.
template <typename T>
T* makeCloud(RoundScene& scene, int no, const std::function<void(T&)>& trim = {}) {
  // The layer is looked up in the active scene, so the RoundScene has to be opened before this is
  // called.
  eng::Node* layer = eng::runtime().scenes.active()->findPath("Canvas/Objects");
  eng::Node* made = eng::instantiateTemplate({Spawner::templateName(no)}, layer);
  T* cloud = made ? made->getComponent<T>() : nullptr;
  // A template that can't be made and one without a T both end here as null, which the tests
  // assert on before they use the cloud.
  if (!cloud) return nullptr;
  // The trim has to come before setUp: the one-drop test shortens drops here and then expects the
  // clocks and the fade start to fit a single drop.
  if (trim) trim(*cloud);
  cloud->setNumbers(no, -1);
  cloud->setUp(&scene.info, layer, {500, -900});
  return cloud;
}

// How long a whole show lasts, added up from the cloud's own timings, so the test keeps working
// when a template is retuned. Only the middle part depends on the kind of cloud.
float showSeconds(const CloudShow& c) {
  float weather = 0;
  // Each drop adds one interval to the rain time: 4 s of rain with 3 drops at 0.5 s would count as
  // 5.5 s.
  if (auto* r = dynamic_cast<const RainCloud*>(&c))
    weather = r->rainTime + r->dropInterval * r->drops.size();
  if (auto* r = dynamic_cast<const RainbowCloud*>(&c)) {
    weather = r->riseTime + r->showTime + r->rainbowFadeTime;
  }
  // The extra second leaves room for a bolt that starts its flash just as the flash time runs out,
  // since a bolt's clock takes one second from 0 to 1.
  if (auto* t = dynamic_cast<const ThunderCloud*>(&c)) weather = t->flashTime + 1;
  return c.fadeInTime + c.waitTime + weather + c.fadeOutTime;
}

TEST(WeatherCloud, ShowStaysPutIgnoresTouchesFreezesWhenPausedAndEnds) {
  for (int no : {kRain, kRainbow, kThunder}) {
    RoundScene scene;
    ASSERT_TRUE(scene.opened);
    auto* cloud = makeCloud<CloudShow>(scene, no);
    ASSERT_NE(cloud, nullptr) << no;
    const eng::Vec2 place = cloud->node()->anchoredPosition();
    EXPECT_NE(place.x, 500) << "the spawner's place is not used, " << no;
    EXPECT_EQ(cloud->cloud->color.a, 0) << no;
    const float total = showSeconds(*cloud);
    int frames = 0;
    // The limit is the show at 60 frames a second plus 120 spare frames, so a cloud that never
    // ends fails the test and does not hang it. A 7.5 s show gets 450 + 120 = 570.
    for (; frames < static_cast<int>(total * 60) + 120 && !cloud->hasEnded(); ++frames) {
      EXPECT_EQ(cloud->scrollBy({37, -91}).x, place.x) << no;
      cloud->touch(nullptr);
      cloud->hitByRocket(nullptr, place, 500);
      // The pause comes once, in the middle of the show. Its 30 frames are not counted in
      // `frames`, so they don't use up the limit.
      if (frames == 90) {
        cloud->setRunning(false);
        const int status = cloud->status;
        const float tm = cloud->progress;
        scene.frames(30);
        EXPECT_EQ(cloud->status, status) << no;
        EXPECT_EQ(cloud->progress, tm) << no;
        cloud->setRunning(true);
      }
      scene.frames(1);
    }
    EXPECT_TRUE(cloud->hasEnded()) << no << " after " << frames << " frames";
    EXPECT_EQ(cloud->status, CloudShow::kOver) << no;
    EXPECT_EQ(cloud->node()->anchoredPosition().x, place.x) << no;
    EXPECT_FALSE(cloud->cloud->node()->activeSelf()) << no;
  }
}

TEST(WeatherRain, OneDropFadesThroughItsFirstIntervalAndStartsOver) {
  RoundScene scene;
  auto* rain = makeCloud<RainCloud>(scene, kRain, [](RainCloud& r) {
    // Shortening the list alone would leave the other drops' nodes active in the scene, so they
    // are switched off first.
    for (std::size_t i = 1; i < r.drops.size(); ++i) r.drops[i]->node()->setActive(false);
    r.drops.resize(1);
  });
  ASSERT_NE(rain, nullptr);
  // With a fade start of 0 the fade covers the whole interval, which is what the alpha formula
  // below relies on.
  EXPECT_EQ(rain->dropFadeStart, 0);
  EXPECT_EQ(rain->dropClocks[0], 0) << "the only drop starts at once";
  // Setting the status by hand skips the fade-in and the wait, so the frames below are all rain.
  rain->status = RainCloud::kWeather;
  const eng::Vec2 rest = rain->dropRests[0];
  const float interval = rain->dropInterval;
  const int half = static_cast<int>(interval / 2 / kFrame);
  scene.frames(half);
  // The expected alpha is worked out from the drop's real clock, because `half` is rounded down to
  // whole frames. Near the middle it is about 0.5, well under the 0.75 that tells a fading drop
  // from a fresh one.
  EXPECT_NEAR(rain->drops[0]->color.a, 1 - rain->dropClocks[0] / interval, 1e-4f);
  EXPECT_LT(rain->drops[0]->color.a, 0.75f);
  EXPECT_LT(rain->dropRects[0]->anchoredPosition().y, rest.y) << "it falls while it fades";
  // Together with the first half this plays one frame more than an interval holds, just enough to
  // pass the wrap.
  scene.frames(static_cast<int>(interval / kFrame) - half + 1);
  EXPECT_LT(rain->dropClocks[0], interval / 2) << "a new cycle began";
  EXPECT_GT(rain->drops[0]->color.a, 0.75f);
}

TEST(WeatherRain, DropsWaitTheirTurnVisibleAtRest) {
  RoundScene scene;
  auto* rain = makeCloud<RainCloud>(scene, kRain);
  ASSERT_NE(rain, nullptr);
  ASSERT_GE(rain->dropCount, 2);
  // Sorted in a copy, so the test does not depend on which drop gets which turn. Three drops at
  // 0.5 s should give -1, -0.5 and 0: the last one falls at once.
  std::vector<float> starts = rain->dropClocks;
  std::sort(starts.begin(), starts.end());
  for (int i = 0; i < rain->dropCount; ++i)
    EXPECT_NEAR(starts[i], -rain->dropInterval * (rain->dropCount - 1 - i), 1e-5f);
  rain->status = RainCloud::kWeather;
  scene.frames(1);
  for (int i = 0; i < rain->dropCount; ++i) {
    // A clock at zero or above belongs to a drop already falling; a negative one is still counting
    // down to its turn.
    if (rain->dropClocks[i] >= 0) continue;
    EXPECT_EQ(rain->dropRects[i]->anchoredPosition().y, rain->dropRests[i].y);
    EXPECT_EQ(rain->drops[i]->color.a, 1);
  }
}

TEST(WeatherThunder, BoltsFinishTheirFlashBeforeTheyHide) {
  RoundScene scene;
  auto* thunder = makeCloud<ThunderCloud>(scene, kThunder);
  ASSERT_NE(thunder, nullptr);
  // A finished wait makes the cloud itself step into the weather, so its own code lights the
  // panel.
  thunder->status = CloudShow::kWait;
  thunder->progress = 1;
  scene.frames(1);  // the wait ends: the bolts light up
  ASSERT_EQ(thunder->status, CloudShow::kWeather);
  ASSERT_TRUE(thunder->boltPanel->activeSelf());
  // The flash time runs out while one bolt has just begun a flash.
  thunder->progress = 1 - kFrame / thunder->flashTime / 2;
  // The flash time has half a frame left, and these bolts are so near their end that the next
  // frame finishes them. Only bolt 0, set back to 0, can still hold the panel open.
  for (float& clock : thunder->boltClocks) clock = 0.99f;
  thunder->boltClocks[0] = 0;
  scene.frames(1);
  EXPECT_TRUE(thunder->isFlashOver);
  EXPECT_EQ(thunder->status, CloudShow::kWeather) << "one bolt is still flashing";
  EXPECT_TRUE(thunder->boltPanel->activeSelf());
  const float started = thunder->boltClocks[0];
  int frames = 0;
  // The cap of 200 frames turns a cloud stuck in its weather into a failure, not an endless loop.
  while (thunder->status == CloudShow::kWeather && frames < 200) {
    EXPECT_TRUE(thunder->boltPanel->activeSelf()) << frames;
    scene.frames(1);
    ++frames;
  }
  EXPECT_GE(thunder->boltClocks[0], 1) << "the last bolt played its curve to the end";
  EXPECT_NEAR(frames * kFrame, 1 - started, 2 * kFrame);
  EXPECT_EQ(thunder->status, ThunderCloud::kVanish);
  EXPECT_FALSE(thunder->boltPanel->activeSelf());
}

}  // namespace
