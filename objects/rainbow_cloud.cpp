// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/rainbow_cloud.h"

#include "engine/ui/image.h"

// Takes a rainbow through rise, show and fade, then leaves the clouds to vanishStep. Each phase
// lasts until advance reports that its time is up, and the status set at that point picks the
// branch for the next frame.
void RainbowCloud::describe(eng::Schema<RainbowCloud>& s) {
  describeCloud(s);
  s.field("riseTime", &RainbowCloud::riseTime)
      .field("showTime", &RainbowCloud::showTime)
      .field("rainbowFadeTime", &RainbowCloud::rainbowFadeTime)
      .field("smallCloud", &RainbowCloud::smallCloud)
      .field("rainbow", &RainbowCloud::rainbow)
      .field("rainbowPanel", &RainbowCloud::rainbowPanel)
      .field("rainbowArc", &RainbowCloud::rainbowArc);
}
PLOMET_COMPONENT(RainbowCloud);

eng::Vec2 RainbowCloud::restPlace() const {
  // A width of 300 and a layer height of 1000 give (199.8, 120); without screen info the height is
  // 0.
  return {getSize().x * kSideShare, screenInfo ? screenInfo->panelSizeH * kHeightShare : 0};
}

void RainbowCloud::weatherStep(float dt) {
  switch (status) {
    case kRise: {
      const bool done = advance(dt, riseTime);
      // The last frame uses exactly 1 instead of progress, so the arc ends level and the small
      // cloud at full strength.
      const float t = done ? 1 : eng::clamp01(progress);
      // The z angle goes from -180 through -90 at half time to 0.
      if (rainbowArc) rainbowArc->setLocalEulerAngles({arcAngles.x, arcAngles.y, t * 180 - 180});
      setGrey(smallCloud, t);
      if (done) status = kShow;
      break;
    }
    case kShow:
      if (advance(dt, showTime)) status = kFade;
      break;
    case kFade: {
      const bool done = advance(dt, rainbowFadeTime);
      setGrey(rainbow, done ? 0 : 1 - eng::clamp01(progress));
      if (done) {
        if (rainbowPanel) rainbowPanel->setActive(false);
        status = kVanish;
      }
      break;
    }
    default:
      vanishStep(dt);
      break;
  }
}
