// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/rainbow_cloud.h"

#include "engine/ui/image.h"

void RainbowCloud::describe(eng::Schema<RainbowCloud>& s) {
  describeCloud(s);
  s.field("moveRainbowTime", &RainbowCloud::moveRainbowTime)
      .field("dispRainbowTime", &RainbowCloud::dispRainbowTime)
      .field("hideRainbowTime", &RainbowCloud::hideRainbowTime)
      .field("cloud2", &RainbowCloud::cloud2)
      .field("imgRainbow", &RainbowCloud::imgRainbow)
      .field("panel", &RainbowCloud::panel)
      .field("panelRainbow", &RainbowCloud::panelRainbow);
}
PLOMET_COMPONENT(RainbowCloud);

eng::Vec2 RainbowCloud::restPlace() const {
  return {getSize().x * kSideShare, scrInfo ? scrInfo->panelSizeH * kHeightShare : 0};
}

void RainbowCloud::weatherStep(float dt) {
  switch (status) {
    case kRise: {
      const bool done = advance(dt, moveRainbowTime);
      const float t = done ? 1 : eng::clamp01(tm);
      if (panelRainbow) panelRainbow->setLocalEulerAngles({queV.x, queV.y, t * 180 - 180});
      setGrey(cloud2, t);
      if (done) status = kShow;
      break;
    }
    case kShow:
      if (advance(dt, dispRainbowTime)) status = kFade;
      break;
    case kFade: {
      const bool done = advance(dt, hideRainbowTime);
      setGrey(imgRainbow, done ? 0 : 1 - eng::clamp01(tm));
      if (done) {
        if (panel) panel->setActive(false);
        status = kVanish;
      }
      break;
    }
    default:
      vanishStep(dt);
      break;
  }
}
