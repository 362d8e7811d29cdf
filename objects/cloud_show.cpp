// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/cloud_show.h"

#include <random>

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace {

/// Height of the rain and thunder clouds above the layer's middle, as a share of its height.
constexpr float kCloudHeightShare = 0.21f;

}  // namespace

// Runs the timed show that the weather clouds share. The frame step handles the fade-in and the
// wait itself and passes the weather statuses to the derived class's weatherStep. One progress
// value serves every stage, and advance sets it back to 0 as a stage ends. The show closes through
// vanishStep, which sets the flag that hasEnded reports.
void setGrey(eng::Image* img, float v) {
  if (img) img->color = {v, v, v, v};
}

eng::Vec2 CloudShow::restPlace() const {
  return {0, screenInfo ? screenInfo->panelSizeH * kCloudHeightShare : 0};
}

void CloudShow::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  // A missing or non-positive size counts as 1, which keeps the division below valid. A rest
  // height of 210 at zoom 0.5 becomes 420.
  const float zoom = screenInfo && screenInfo->debObjSize > 0 ? screenInfo->debObjSize : 1;
  rect->setAnchoredPosition(restPlace() / zoom);
  for (eng::Image* img : fadingImages()) setGrey(img, 0);
  if (eng::Node* weather = weatherNode()) weather->setActive(false);
  progress = 0;
  status = kAppear;
  std::uniform_int_distribution<int> arrival(kSoundArrivalA, kSoundArrivalB);
  if (screenInfo) screenInfo->playOneShot(sounds, arrival(eng::runtime().random));
  showing = true;
}

void CloudShow::touchPassedThrough(eng::Collider*) {
  if (screenInfo) screenInfo->playCuttingOff(sounds, kSoundTouch);
}

eng::Vec2 CloudShow::scrollBy(eng::Vec2) { return rect->anchoredPosition(); }

bool CloudShow::advance(float dt, float duration) {
  // A duration of zero or less finishes in one call. Time beyond the end of a stage is dropped,
  // not carried into the next.
  progress += duration > 0 ? dt / duration : 1;
  if (progress < 1) return false;
  progress = 0;
  return true;
}

void CloudShow::frameStep() {
  if (!running || !showing) return;
  const float dt = eng::gameTime().deltaTime;
  switch (status) {
    case kAppear: {
      const bool done = advance(dt, fadeInTime);
      // On the last frame advance has already reset progress to 0, so full brightness is set
      // through done. Otherwise the cloud would go dark as the wait begins.
      setGrey(cloud, done ? 1 : eng::clamp01(progress));
      if (done) status = kWait;
      break;
    }
    case kWait:
      if (advance(dt, waitTime)) {
        if (eng::Node* weather = weatherNode()) weather->setActive(true);
        weatherBegins();
        if (screenInfo) screenInfo->playOneShot(sounds, kSoundWeather);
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
  const bool done = advance(dt, fadeOutTime);
  // The same reset would bring the images back to full on the last frame, hence the explicit 0.
  for (eng::Image* img : fadingImages()) setGrey(img, done ? 0 : 1 - eng::clamp01(progress));
  if (!done) return;
  if (cloud) cloud->node()->setActive(false);
  ended = true;
  status = kOver;
}
