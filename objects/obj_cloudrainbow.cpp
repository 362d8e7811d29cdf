// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_cloudrainbow.h"

#include "engine/ui/image.h"

// Steps a rainbow through rising, showing and fading, then lets the clouds vanish. weatherStep
// switches on the inherited status, and each stage moves to the next when advance reports its time
// is up.
void obj_cloudrainbow::describe(eng::Schema<obj_cloudrainbow>& s) {
  describeCloud(s);
  s.field("moveRainbowTime", &obj_cloudrainbow::moveRainbowTime)
      .field("dispRainbowTime", &obj_cloudrainbow::dispRainbowTime)
      .field("hideRainbowTime", &obj_cloudrainbow::hideRainbowTime)
      .field("cloud2", &obj_cloudrainbow::cloud2)
      .field("imgRainbow", &obj_cloudrainbow::imgRainbow)
      .field("panel", &obj_cloudrainbow::panel)
      .field("panelRainbow", &obj_cloudrainbow::panelRainbow);
}
PLOMET_COMPONENT(obj_cloudrainbow);

// A width of 300 and a layer height of 1000 give about (200, 120); without screen info the height
// is 0.
eng::Vec2 obj_cloudrainbow::restPlace() const {
  return {getSize().x * kSideShare, scrInfo ? scrInfo->panelSizeH * kHeightShare : 0};
}

void obj_cloudrainbow::weatherStep(float dt) {
  switch (status) {
    case kRise: {
      const bool done = advance(dt, moveRainbowTime);
      // The last frame uses exactly 1, whatever advance leaves in tm, so the swing ends at 0°.
      const float t = done ? 1 : eng::clamp01(tm);
      // Turns from -180° to 0°; halfway through it stands at -90°.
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
        // The faded rainbow is switched off before the clouds start to vanish.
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
