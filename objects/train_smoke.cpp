// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/train_smoke.h"

#include <random>

#include "engine/anim/curve_field.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace {

/// A puff's extra height is drawn within this share of riseHeight either way.
constexpr float kRiseSpreadDivisor = 5;

}  // namespace

void TrainSmoke::describe(eng::Schema<TrainSmoke>& s) {
  s.field("puffs", &TrainSmoke::puffs)
      .field("driftX", &TrainSmoke::driftX)
      .field("driftY", &TrainSmoke::driftY)
      .field("alpha", &TrainSmoke::alpha)
      .field("scale", &TrainSmoke::scale)
      .field("showTime", &TrainSmoke::showTime)
      .field("puffTime", &TrainSmoke::puffTime)
      .field("driftWidth", &TrainSmoke::driftWidth)
      .field("riseHeight", &TrainSmoke::riseHeight);
}
PLOMET_COMPONENT(TrainSmoke);

// Sizes the arrays that startShow and step index by puff number, so it has to run first. All puffs
// share the first one's place as their start, which must be read before step moves that puff;
// without a first puff the start is the origin.
void TrainSmoke::reset() {
  puffCount = static_cast<int>(puffs.size());
  puffClocks.assign(puffCount, 0);
  puffRises.assign(puffCount, 0);
  puffStart = puffCount > 0 && puffs[0] ? puffs[0]->node()->anchoredPosition() : eng::Vec2{};
  for (eng::Image* img : puffs) {
    if (!img) continue;
    img->node()->setActive(false);
    img->color = eng::Color::white();
  }
  status = kIdle;
}

float TrainSmoke::randomRise() const {
  // With riseHeight 100 the extra height lies between -20 and 20.
  std::uniform_real_distribution<float> d(-riseHeight / kRiseSpreadDivisor,
                                          riseHeight / kRiseSpreadDivisor);
  return riseHeight == 0 ? 0 : d(eng::runtime().random);
}

void TrainSmoke::startShow() {
  for (int i = 0; i < puffCount; ++i) {
    if (!puffs[i]) continue;
    puffs[i]->color = eng::Color::clear();
    // Spreads the starts evenly over one puffTime: four puffs of 1 second begin at 0, -0.25, -0.5
    // and -0.75, so another one sets off every quarter second.
    puffClocks[i] = -puffTime / static_cast<float>(puffCount) * static_cast<float>(i);
    puffRises[i] = randomRise();
    puffs[i]->node()->setActive(true);
  }
  showClock = 0;
  status = kPuffing;
}

void TrainSmoke::step(float dt) {
  if (status == kIdle) return;
  int done = 0;
  for (int i = 0; i < puffCount; ++i) {
    eng::Image* img = puffs[i];
    // A missing or hidden puff counts as done; otherwise the show could never reach kIdle.
    if (!img || !img->node()->activeSelf()) {
      ++done;
      continue;
    }
    float& clock = puffClocks[i];
    clock += dt;
    if (clock >= puffTime) {
      // Only while finishing does a puff stop at the end of its rise. Before that it goes round
      // again with a new random height.
      if (status == kFinishing) {
        img->node()->setActive(false);
        ++done;
        continue;
      }
      clock = 0;
      puffRises[i] = randomRise();
    }
    img->color = {1, 1, 1, alpha(clock)};
    img->node()->setAnchoredPosition({puffStart.x + driftX(clock) * driftWidth,
                                      puffStart.y + driftY(clock) * riseHeight + puffRises[i]});
    const float s = scale(clock);
    img->node()->setLocalScale({s, s, s});
  }
  if (status == kPuffing) {
    showClock += dt;
    // The puffs have already been stepped in this frame, so the change takes effect on the next
    // one.
    if (showClock >= showTime) status = kFinishing;
  } else if (done >= puffCount) {
    status = kIdle;
  }
}
