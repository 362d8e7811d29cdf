// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/rain_cloud.h"

#include "base/random_order.h"
#include "engine/ui/image.h"
#include "frame/screen_info.h"

// Runs the rain of a cloud show with one clock per drop, which delays its first fall, times its
// fall and fade, and wraps for the next fall. setUp derives the timings from the number of drops,
// so the list must be complete by then. weatherStep marks the end of the rain time, but moves on
// to kVanish only when rainStep reports that the last falls are over.
void RainCloud::describe(eng::Schema<RainCloud>& s) {
  describeCloud(s);
  s.field("rainTime", &RainCloud::rainTime)
      .field("dropSpeed", &RainCloud::dropSpeed)
      .field("dropInterval", &RainCloud::dropInterval)
      .field("dropPanel", &RainCloud::dropPanel)
      .field("drops", &RainCloud::drops);
}
PLOMET_COMPONENT(RainCloud);

void RainCloud::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  CloudShow::setUp(info, parent, pos);
  dropCount = static_cast<int>(drops.size());
  // Five drops at 0.2 seconds give a fade start of 0.8 and a cycle of 1.0, so the first drop
  // starts again one interval after the fifth has started.
  dropFadeStart = dropInterval * static_cast<float>(dropCount - 1);
  startOrder = RandomOrder::swapped(dropCount);
  dropRests.assign(dropCount, {});
  dropRects.assign(dropCount, nullptr);
  dropClocks.assign(dropCount, 0);
  for (int i = 0; i < dropCount; ++i) {
    // An empty entry keeps a null node, which rainStep checks for.
    if (!drops[i]) continue;
    dropRects[i] = drops[i]->node();
    dropRests[i] = dropRects[i]->anchoredPosition();
    setGrey(drops[i], 1);
  }
  // The drop at place i of the random order starts i intervals late: place 3 begins at -0.6 with
  // an interval of 0.2.
  for (int i = 0; i < dropCount; ++i)
    dropClocks[startOrder[i]] = -dropInterval * static_cast<float>(i);
  rainOver = false;
  dropsDone = 0;
}

void RainCloud::weatherStep(float dt) {
  if (status == kVanish) {
    vanishStep(dt);
    return;
  }
  if (!rainOver && advance(dt, rainTime)) rainOver = true;
  if (rainStep(dt)) {
    if (dropPanel) dropPanel->setActive(false);
    progress = 0;
    status = kVanish;
  }
}

bool RainCloud::rainStep(float dt) {
  const float cycle = dropFadeStart + dropInterval;
  dropsDone = 0;
  for (int i = 0; i < dropCount; ++i) {
    eng::Node* drop = dropRects[i];
    if (!drop) {
      // Missing drops count as done, or the total could never reach dropCount and the rain would
      // not end.
      ++dropsDone;
      continue;
    }
    float& clock = dropClocks[i];
    if (clock >= cycle) {  // finished its last fall while the rain is ending
      ++dropsDone;
      continue;
    }
    clock += dt;
    // This holds after the rain time is up too: a drop still waiting then makes its one fall
    // before it counts as done.
    if (clock < 0) continue;  // waits, visible, at its rest place
    drop->setAnchoredPosition(drop->anchoredPosition() + eng::Vec2{0, -dropSpeed * dt});
    if (clock >= cycle) {
      if (rainOver) {
        setGrey(drops[i], 0);
        ++dropsDone;
        continue;
      }
      clock = 0;
      drop->setAnchoredPosition(dropRests[i]);
      setGrey(drops[i], 1);
    } else if (clock >= dropFadeStart) {
      // With a fade start of 0.8 and an interval of 0.2, a clock of 0.9 gives 0.5.
      setGrey(drops[i], 1 - eng::clamp01((clock - dropFadeStart) / dropInterval));
    }
  }
  return rainOver && dropsDone >= dropCount;
}
