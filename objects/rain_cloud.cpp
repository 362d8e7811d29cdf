// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/rain_cloud.h"

#include "base/random_order.h"
#include "engine/ui/image.h"
#include "frame/screen_info.h"

void RainCloud::describe(eng::Schema<RainCloud>& s) {
  describeCloud(s);
  s.field("moveTime", &RainCloud::moveTime)
      .field("moveRainSpeed", &RainCloud::moveRainSpeed)
      .field("rainIntervalTime", &RainCloud::rainIntervalTime)
      .field("panelRains", &RainCloud::panelRains)
      .field("rains", &RainCloud::rains);
}
PLOMET_COMPONENT(RainCloud);

void RainCloud::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  CloudShow::Init(s, parent, pos);
  max = static_cast<int>(rains.size());
  rainEraseTime = rainIntervalTime * static_cast<float>(max - 1);
  randNumber = RandomOrder::swapped(max);
  basePosRains.assign(max, {});
  rectRains.assign(max, nullptr);
  tmRains.assign(max, 0);
  for (int i = 0; i < max; ++i) {
    if (!rains[i]) continue;
    rectRains[i] = rains[i]->node();
    basePosRains[i] = rectRains[i]->anchoredPosition();
    setGrey(rains[i], 1);
  }
  for (int i = 0; i < max; ++i) tmRains[randNumber[i]] = -rainIntervalTime * static_cast<float>(i);
  isRainEnd = false;
  endCount = 0;
}

void RainCloud::weatherStep(float dt) {
  if (status == kVanish) {
    vanishStep(dt);
    return;
  }
  if (!isRainEnd && advance(dt, moveTime)) isRainEnd = true;
  if (rainStep(dt)) {
    if (panelRains) panelRains->setActive(false);
    tm = 0;
    status = kVanish;
  }
}

bool RainCloud::rainStep(float dt) {
  const float cycle = rainEraseTime + rainIntervalTime;
  endCount = 0;
  for (int i = 0; i < max; ++i) {
    eng::Node* drop = rectRains[i];
    if (!drop) {
      ++endCount;
      continue;
    }
    float& clock = tmRains[i];
    if (clock >= cycle) {  // finished its last fall while the rain is ending
      ++endCount;
      continue;
    }
    clock += dt;
    if (clock < 0) continue;  // waits, visible, at its rest place
    drop->setAnchoredPosition(drop->anchoredPosition() + eng::Vec2{0, -moveRainSpeed * dt});
    if (clock >= cycle) {
      if (isRainEnd) {
        setGrey(rains[i], 0);
        ++endCount;
        continue;
      }
      clock = 0;
      drop->setAnchoredPosition(basePosRains[i]);
      setGrey(rains[i], 1);
    } else if (clock >= rainEraseTime) {
      setGrey(rains[i], 1 - eng::clamp01((clock - rainEraseTime) / rainIntervalTime));
    }
  }
  return isRainEnd && endCount >= max;
}
