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
  s.field("moveTime", &ThunderCloud::moveTime)
      .field("rectPanel", &ThunderCloud::rectPanel)
      .field("imgThunder", &ThunderCloud::imgThunder)
      .field("animeThunder", &ThunderCloud::animeThunder);
}
PLOMET_COMPONENT(ThunderCloud);

void ThunderCloud::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  CloudShow::Init(s, parent, pos);
  max = static_cast<int>(imgThunder.size());
  thunderTm.assign(max, 0);
  thunderN.assign(max, 0);
  isFlashOver = false;
}

void ThunderCloud::setThunder(int n) {
  std::uniform_real_distribution<float> delay(-kMaxFlashDelay, 0);
  thunderTm[n] = delay(eng::runtime().random);
  if (!animeThunder.empty()) {
    std::uniform_int_distribution<int> curve(0, static_cast<int>(animeThunder.size()) - 1);
    thunderN[n] = curve(eng::runtime().random);
  }
  setGrey(imgThunder[n], 0);
}

void ThunderCloud::weatherBegins() {
  for (int i = 0; i < max; ++i) setThunder(i);
}

void ThunderCloud::weatherStep(float dt) {
  if (status == kVanish) {
    vanishStep(dt);
    return;
  }
  if (scrInfo) scrInfo->PlayIfStop(soundNo, kSoundRumble);
  if (!isFlashOver && advance(dt, moveTime)) isFlashOver = true;
  count = 0;
  for (int i = 0; i < max; ++i) {
    float& clock = thunderTm[i];
    if (clock >= kFlashEnd) {  // finished after the flashing time ran out
      ++count;
      continue;
    }
    clock += dt;
    const float level = animeThunder.empty() ? 0 : animeThunder[thunderN[i]](clock);
    setGrey(imgThunder[i], eng::clamp01(level));
    if (clock < kFlashEnd) continue;
    if (isFlashOver) {
      setGrey(imgThunder[i], 0);
      ++count;
    } else {
      setThunder(i);
    }
  }
  if (isFlashOver && count >= max) {
    if (rectPanel) rectPanel->setActive(false);
    tm = 0;
    status = kVanish;
  }
}
