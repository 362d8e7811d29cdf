// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/pool_planet.h"

#include "base/easing.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "frame/screen_info.h"
#include "objects/round_reactions.h"
#include "objects/single_reaction.h"

void PoolPlanet::describe(eng::Schema<PoolPlanet>& s) {
  describeBase(s);
  s.field("recT", &PoolPlanet::recT)
      .field("imgDrop", &PoolPlanet::imgDrop)
      .field("rollTime", &PoolPlanet::rollTime)
      .field("rollStart", &PoolPlanet::rollStart)
      .field("rollEnd", &PoolPlanet::rollEnd)
      .field("clearTime", &PoolPlanet::clearTime)
      .field("rollBackTime", &PoolPlanet::rollBackTime);
}
PLOMET_COMPONENT(PoolPlanet);

namespace {
constexpr std::int32_t kSettling = singleReaction::kRunning + 1;
}  // namespace

void PoolPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  myInit();
}

void PoolPlanet::myInit() {
  clearStartTime = rollTime > 0 ? clearTime / rollTime : 0;
  if (!recT) return;
  que = recT->localEulerAngles();
  recT->setLocalEulerAngles({que.x, que.y, rollStart});
}

void PoolPlanet::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void PoolPlanet::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

void PoolPlanet::frameStep() {
  if (!isRun || tmode == singleReaction::kIdle) return;
  if (tmode == singleReaction::kRequested) {
    if (recT) recT->setLocalEulerAngles({0, 0, rollStart});
    if (imgDrop) imgDrop->color = {1, 1, 1, 1};
    tm = 0;
    if (scrInfo) scrInfo->PlayOneShot(soundNo, 0);
    tmode = singleReaction::kRunning;
    return;
  }
  if (tmode == kSettling) {
    tm += rollBackTime > 0 ? eng::gameTime().deltaTime / rollBackTime : 1;
    tiltTo(1 - Easing::smooth(0, 1, clamp01(tm)));
    if (tm >= 1) tmode = singleReaction::kIdle;
    return;
  }
  tm += rollTime > 0 ? eng::gameTime().deltaTime / rollTime : 1;
  tiltTo(clamp01(tm));
  if (tm >= clearStartTime && clearStartTime < 1) {
    tm2 = (tm - clearStartTime) / (1 - clearStartTime);
    const float v = 1 - clamp01(tm2);
    if (imgDrop) imgDrop->color = {v, v, v, v};
  }
  if (tm >= 1) {
    // A pool left tipped over reads as broken: it rocks back onto its bottom.
    tm = 0;
    tmode = kSettling;
  }
}

void PoolPlanet::tiltTo(float share) {
  if (recT) recT->setLocalEulerAngles({que.x, que.y, rollStart + (rollEnd - rollStart) * share});
}
