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
  eng::Node* layer = eng::runtime().scenes.active()->findPath("Canvas/Objects");
  eng::Node* made = eng::instantiateTemplate({Spawner::templateName(no)}, layer);
  T* cloud = made ? made->getComponent<T>() : nullptr;
  if (!cloud) return nullptr;
  if (trim) trim(*cloud);
  cloud->InitZero(no, -1);
  cloud->Init(&scene.info, layer, {500, -900});
  return cloud;
}

float showSeconds(const CloudShow& c) {
  float weather = 0;
  if (auto* r = dynamic_cast<const RainCloud*>(&c)) weather = r->moveTime + r->rainIntervalTime * r->rains.size();
  if (auto* r = dynamic_cast<const RainbowCloud*>(&c)) {
    weather = r->moveRainbowTime + r->dispRainbowTime + r->hideRainbowTime;
  }
  if (auto* t = dynamic_cast<const ThunderCloud*>(&c)) weather = t->moveTime + 1;
  return c.emergenceTime + c.waitTime + weather + c.hideTime;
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
    for (; frames < static_cast<int>(total * 60) + 120 && !cloud->isEnd(); ++frames) {
      EXPECT_EQ(cloud->addPosition({37, -91}).x, place.x) << no;
      cloud->touch(nullptr);
      cloud->objHit(nullptr, place, 500);
      if (frames == 90) {
        cloud->setRun(false);
        const int status = cloud->status;
        const float tm = cloud->tm;
        scene.frames(30);
        EXPECT_EQ(cloud->status, status) << no;
        EXPECT_EQ(cloud->tm, tm) << no;
        cloud->setRun(true);
      }
      scene.frames(1);
    }
    EXPECT_TRUE(cloud->isEnd()) << no << " after " << frames << " frames";
    EXPECT_EQ(cloud->status, CloudShow::kOver) << no;
    EXPECT_EQ(cloud->node()->anchoredPosition().x, place.x) << no;
    EXPECT_FALSE(cloud->cloud->node()->activeSelf()) << no;
  }
}

TEST(WeatherRain, OneDropFadesThroughItsFirstIntervalAndStartsOver) {
  RoundScene scene;
  auto* rain = makeCloud<RainCloud>(scene, kRain, [](RainCloud& r) {
    for (std::size_t i = 1; i < r.rains.size(); ++i) r.rains[i]->node()->setActive(false);
    r.rains.resize(1);
  });
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->rainEraseTime, 0);
  EXPECT_EQ(rain->tmRains[0], 0) << "the only drop starts at once";
  rain->status = RainCloud::kWeather;
  const eng::Vec2 rest = rain->basePosRains[0];
  const float interval = rain->rainIntervalTime;
  const int half = static_cast<int>(interval / 2 / kFrame);
  scene.frames(half);
  EXPECT_NEAR(rain->rains[0]->color.a, 1 - rain->tmRains[0] / interval, 1e-4f);
  EXPECT_LT(rain->rains[0]->color.a, 0.75f);
  EXPECT_LT(rain->rectRains[0]->anchoredPosition().y, rest.y) << "it falls while it fades";
  scene.frames(static_cast<int>(interval / kFrame) - half + 1);
  EXPECT_LT(rain->tmRains[0], interval / 2) << "a new cycle began";
  EXPECT_GT(rain->rains[0]->color.a, 0.75f);
}

TEST(WeatherRain, DropsWaitTheirTurnVisibleAtRest) {
  RoundScene scene;
  auto* rain = makeCloud<RainCloud>(scene, kRain);
  ASSERT_NE(rain, nullptr);
  ASSERT_GE(rain->max, 2);
  std::vector<float> starts = rain->tmRains;
  std::sort(starts.begin(), starts.end());
  for (int i = 0; i < rain->max; ++i) EXPECT_NEAR(starts[i], -rain->rainIntervalTime * (rain->max - 1 - i), 1e-5f);
  rain->status = RainCloud::kWeather;
  scene.frames(1);
  for (int i = 0; i < rain->max; ++i) {
    if (rain->tmRains[i] >= 0) continue;
    EXPECT_EQ(rain->rectRains[i]->anchoredPosition().y, rain->basePosRains[i].y);
    EXPECT_EQ(rain->rains[i]->color.a, 1);
  }
}

TEST(WeatherThunder, BoltsFinishTheirFlashBeforeTheyHide) {
  RoundScene scene;
  auto* thunder = makeCloud<ThunderCloud>(scene, kThunder);
  ASSERT_NE(thunder, nullptr);
  thunder->status = CloudShow::kWait;
  thunder->tm = 1;
  scene.frames(1);  // the wait ends: the bolts light up
  ASSERT_EQ(thunder->status, CloudShow::kWeather);
  ASSERT_TRUE(thunder->rectPanel->activeSelf());
  // The flash time runs out while one bolt has just begun a flash.
  thunder->tm = 1 - kFrame / thunder->moveTime / 2;
  for (float& clock : thunder->thunderTm) clock = 0.99f;
  thunder->thunderTm[0] = 0;
  scene.frames(1);
  EXPECT_TRUE(thunder->isFlashOver);
  EXPECT_EQ(thunder->status, CloudShow::kWeather) << "one bolt is still flashing";
  EXPECT_TRUE(thunder->rectPanel->activeSelf());
  const float started = thunder->thunderTm[0];
  int frames = 0;
  while (thunder->status == CloudShow::kWeather && frames < 200) {
    EXPECT_TRUE(thunder->rectPanel->activeSelf()) << frames;
    scene.frames(1);
    ++frames;
  }
  EXPECT_GE(thunder->thunderTm[0], 1) << "the last bolt played its curve to the end";
  EXPECT_NEAR(frames * kFrame, 1 - started, 2 * kFrame);
  EXPECT_EQ(thunder->status, ThunderCloud::kVanish);
  EXPECT_FALSE(thunder->rectPanel->activeSelf());
}

}  // namespace
