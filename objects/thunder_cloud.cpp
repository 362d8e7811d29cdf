// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/thunder_cloud.h"

#include <random>

#include "engine/anim/curve_field.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace {

/// A bolt's clock runs to this value for one flash.
constexpr float kFlashEnd = 1;

}  // namespace

void ThunderCloud::describe(eng::Schema<ThunderCloud>& s) {
  describeCloud(s);
  s.field("flashTime", &ThunderCloud::flashTime)
      .field("boltPanel", &ThunderCloud::boltPanel)
      .field("bolts", &ThunderCloud::bolts)
      .field("flashCurves", &ThunderCloud::flashCurves);
}
PLOMET_COMPONENT(ThunderCloud);

void ThunderCloud::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  CloudShow::setUp(info, parent, pos);
  // restartBolt and weatherStep index both arrays by bolt number, so they take their size from
  // bolts here, before the weather begins.
  boltCount = static_cast<int>(bolts.size());
  boltClocks.assign(boltCount, 0);
  boltCurves.assign(boltCount, 0);
  isFlashOver = false;
}

void ThunderCloud::restartBolt(int n) {
  std::uniform_real_distribution<float> delay(-kMaxFlashDelay, 0);
  // A clock at or below zero is the delay itself: starting from -0.3, a bolt reaches zero after
  // 0.3 seconds and kFlashEnd one second later.
  boltClocks[n] = delay(eng::runtime().random);
  // Without curves the upper bound would be -1, which is no valid range for the distribution.
  if (!flashCurves.empty()) {
    std::uniform_int_distribution<int> curve(0, static_cast<int>(flashCurves.size()) - 1);
    boltCurves[n] = curve(eng::runtime().random);
  }
  setGrey(bolts[n], 0);
}

void ThunderCloud::weatherBegins() {
  for (int i = 0; i < boltCount; ++i) restartBolt(i);
}

void ThunderCloud::weatherStep(float dt) {
  if (status == kVanish) {
    vanishStep(dt);
    return;
  }
  if (screenInfo) screenInfo->playIfSilent(sounds, kSoundRumble);
  // Once the flag is set, advance is no longer called and the flashing time cannot start again.
  if (!isFlashOver && advance(dt, flashTime)) isFlashOver = true;
  boltsDone = 0;
  for (int i = 0; i < boltCount; ++i) {
    float& clock = boltClocks[i];
    // A finished bolt keeps its clock at or past kFlashEnd, so it is counted again here on each
    // later frame; boltsDone starts from 0 every time.
    if (clock >= kFlashEnd) {  // finished after the flashing time ran out
      ++boltsDone;
      continue;
    }
    clock += dt;
    const float level = flashCurves.empty() ? 0 : flashCurves[boltCurves[i]](clock);
    setGrey(bolts[i], eng::clamp01(level));
    if (clock < kFlashEnd) continue;
    if (isFlashOver) {
      setGrey(bolts[i], 0);
      ++boltsDone;
    } else {
      restartBolt(i);
    }
  }
  // With no bolts at all this holds as soon as the flashing time is up. The vanishing itself
  // starts on the next step.
  if (isFlashOver && boltsDone >= boltCount) {
    if (boltPanel) boltPanel->setActive(false);
    progress = 0;
    status = kVanish;
  }
}
