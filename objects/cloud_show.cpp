// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/cloud_show.h"

#include <random>

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace {

/// Height of the rain and thunder clouds above the layer's middle, as a share of its height.
constexpr float kCloudHeightShare = 0.21f;

}  // namespace

void setGrey(eng::Image* img, float v) {
  if (img) img->color = {v, v, v, v};
}

eng::Vec2 CloudShow::restPlace() const {
  return {0, scrInfo ? scrInfo->panelSizeH * kCloudHeightShare : 0};
}

void CloudShow::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  const float zoom = scrInfo && scrInfo->debObjSize > 0 ? scrInfo->debObjSize : 1;
  myRect->setAnchoredPosition(restPlace() / zoom);
  for (eng::Image* img : fadingImages()) setGrey(img, 0);
  if (eng::Node* weather = weatherNode()) weather->setActive(false);
  tm = 0;
  status = kAppear;
  std::uniform_int_distribution<int> arrival(kSoundArrivalA, kSoundArrivalB);
  if (scrInfo) scrInfo->PlayOneShot(soundNo, arrival(eng::runtime().random));
  isMove = true;
}

eng::Vec2 CloudShow::addPosition(eng::Vec2) { return myRect->anchoredPosition(); }

bool CloudShow::advance(float dt, float duration) {
  tm += duration > 0 ? dt / duration : 1;
  if (tm < 1) return false;
  tm = 0;
  return true;
}

void CloudShow::frameStep() {
  if (!isRun || !isMove) return;
  const float dt = eng::gameTime().deltaTime;
  switch (status) {
    case kAppear: {
      const bool done = advance(dt, emergenceTime);
      setGrey(cloud, done ? 1 : eng::clamp01(tm));
      if (done) status = kWait;
      break;
    }
    case kWait:
      if (advance(dt, waitTime)) {
        if (eng::Node* weather = weatherNode()) weather->setActive(true);
        weatherBegins();
        if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundWeather);
        status = kWeather;
      }
      break;
    case kOver:
      break;
    default:
      weatherStep(dt);
      break;
  }
}

void CloudShow::vanishStep(float dt) {
  const bool done = advance(dt, hideTime);
  for (eng::Image* img : fadingImages()) setGrey(img, done ? 0 : 1 - eng::clamp01(tm));
  if (!done) return;
  if (cloud) cloud->node()->setActive(false);
  isEndFlag = true;
  status = kOver;
}
