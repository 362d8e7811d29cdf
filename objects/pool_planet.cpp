// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/pool_planet.h"

#include "base/easing.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "frame/screen_info.h"
#include "objects/round_reactions.h"
#include "objects/single_reaction.h"

// Tips a basin over while a drop fades, then eases it back. Touches and rocket hits only request
// the show; frameStep then spends one frame resetting the parts and playing the sound, and later
// frames on the tilt and the settling. Both phases share progress as a 0 to 1 share, so it is
// zeroed before each. setUp has to run first, since it records the angles and the fade share that
// the later steps use.
void PoolPlanet::describe(eng::Schema<PoolPlanet>& s) {
  describeBase(s);
  s.field("basin", &PoolPlanet::basin)
      .field("drop", &PoolPlanet::drop)
      .field("tipTime", &PoolPlanet::tipTime)
      .field("restAngle", &PoolPlanet::restAngle)
      .field("tippedAngle", &PoolPlanet::tippedAngle)
      .field("dropFadeStart", &PoolPlanet::dropFadeStart)
      .field("settleTime", &PoolPlanet::settleTime);
}
PLOMET_COMPONENT(PoolPlanet);

namespace {
constexpr std::int32_t kSettling = SingleReaction::kRunning + 1;
}  // namespace

void PoolPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  tiltToRest();
}

void PoolPlanet::tiltToRest() {
  // Half a second into a tilt of 1 second gives 0.5; a tipTime of zero gives 0 instead of a
  // division by zero.
  dropFadeShare = tipTime > 0 ? dropFadeStart / tipTime : 0;
  if (!basin) return;
  basinRest = basin->localEulerAngles();
  basin->setLocalEulerAngles({basinRest.x, basinRest.y, restAngle});
}

// A touch during the tilt or the settling restarts the show from the beginning on the next running
// frame.
void PoolPlanet::touch(eng::Collider*) { state = SingleReaction::kRequested; }

void PoolPlanet::hitByRocket(eng::Collider* c, eng::Vec2, float) { touch(c); }

void PoolPlanet::frameStep() {
  if (!running || state == SingleReaction::kIdle) return;
  if (state == SingleReaction::kRequested) {
    if (basin) basin->setLocalEulerAngles({0, 0, restAngle});
    if (drop) drop->color = {1, 1, 1, 1};
    progress = 0;
    if (screenInfo) screenInfo->playOneShot(sounds, 0);
    state = SingleReaction::kRunning;
    return;
  }
  if (state == kSettling) {
    // A settleTime of zero or less completes the settling in a single frame.
    progress += settleTime > 0 ? eng::gameTime().deltaTime / settleTime : 1;
    // The share runs from 1 down to 0, so tiltTo is used backwards, from tippedAngle to restAngle.
    tiltTo(1 - Easing::smooth(0, 1, clamp01(progress)));
    if (progress >= 1) state = SingleReaction::kIdle;
    return;
  }
  progress += tipTime > 0 ? eng::gameTime().deltaTime / tipTime : 1;
  tiltTo(clamp01(progress));
  // A fade share of 1 or more means the drop never fades during the tilt; the test also keeps the
  // divisor below above zero. With a share of 0.5, progress 0.75 gives a dropFade of 0.5.
  if (progress >= dropFadeShare && dropFadeShare < 1) {
    dropFade = (progress - dropFadeShare) / (1 - dropFadeShare);
    const float v = 1 - clamp01(dropFade);
    if (drop) drop->color = {v, v, v, v};
  }
  if (progress >= 1) {
    // A pool left tipped over reads as broken: it rocks back onto its bottom.
    progress = 0;
    state = kSettling;
  }
}

void PoolPlanet::tiltTo(float share) {
  if (basin)
    basin->setLocalEulerAngles(
        {basinRest.x, basinRest.y, restAngle + (tippedAngle - restAngle) * share});
}
