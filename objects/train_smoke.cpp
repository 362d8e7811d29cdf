// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/train_smoke.h"

#include <random>

#include "engine/anim/curve_field.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace {

/// A puff's extra height is drawn within this share of addY either way.
constexpr float kRiseSpreadDivisor = 5;

}  // namespace

void TrainSmoke::describe(eng::Schema<TrainSmoke>& s) {
  s.field("smokes", &TrainSmoke::smokes)
      .field("moveX", &TrainSmoke::moveX)
      .field("moveY", &TrainSmoke::moveY)
      .field("alpha", &TrainSmoke::alpha)
      .field("scale", &TrainSmoke::scale)
      .field("animeTime", &TrainSmoke::animeTime)
      .field("oneSmokeTime", &TrainSmoke::oneSmokeTime)
      .field("addX", &TrainSmoke::addX)
      .field("addY", &TrainSmoke::addY);
}
PLOMET_COMPONENT(TrainSmoke);

void TrainSmoke::Init() {
  imgSmokes = smokes;
  max = static_cast<int>(imgSmokes.size());
  timeSmokes.assign(max, 0);
  addRandomY.assign(max, 0);
  basePos = max > 0 && imgSmokes[0] ? imgSmokes[0]->node()->anchoredPosition() : eng::Vec2{};
  for (eng::Image* img : imgSmokes) {
    if (!img) continue;
    img->node()->setActive(false);
    img->color = eng::Color::white();
  }
  status = kIdle;
}

float TrainSmoke::randomRise() const {
  std::uniform_real_distribution<float> d(-addY / kRiseSpreadDivisor, addY / kRiseSpreadDivisor);
  return addY == 0 ? 0 : d(eng::runtime().random);
}

void TrainSmoke::Anime() {
  for (int i = 0; i < max; ++i) {
    if (!imgSmokes[i]) continue;
    imgSmokes[i]->color = eng::Color::clear();
    timeSmokes[i] = -oneSmokeTime / static_cast<float>(max) * static_cast<float>(i);
    addRandomY[i] = randomRise();
    imgSmokes[i]->node()->setActive(true);
  }
  tm = 0;
  status = kPuffing;
}

void TrainSmoke::step(float dt) {
  if (status == kIdle) return;
  int done = 0;
  for (int i = 0; i < max; ++i) {
    eng::Image* img = imgSmokes[i];
    if (!img || !img->node()->activeSelf()) {
      ++done;
      continue;
    }
    float& clock = timeSmokes[i];
    clock += dt;
    if (clock >= oneSmokeTime) {
      if (status == kFinishing) {
        img->node()->setActive(false);
        ++done;
        continue;
      }
      clock = 0;
      addRandomY[i] = randomRise();
    }
    img->color = {1, 1, 1, alpha(clock)};
    img->node()->setAnchoredPosition(
        {basePos.x + moveX(clock) * addX, basePos.y + moveY(clock) * addY + addRandomY[i]});
    const float s = scale(clock);
    img->node()->setLocalScale({s, s, s});
  }
  if (status == kPuffing) {
    tm += dt;
    if (tm >= animeTime) status = kFinishing;
  } else if (done >= max) {
    status = kIdle;
  }
}
