// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/egg_planet.h"

#include <random>

#include "engine/runtime/runtime.h"
#include "objects/round_reactions.h"
#include "objects/single_reaction.h"

void EggPlanet::describe(eng::Schema<EggPlanet>& s) {
  describeBase(s);
  s.field("recTbtm", &EggPlanet::recTbtm)
      .field("recTtop", &EggPlanet::recTtop)
      .field("inners", &EggPlanet::inners)
      .field("timeOpen", &EggPlanet::timeOpen)
      .field("timeWait", &EggPlanet::timeWait)
      .field("timeClose", &EggPlanet::timeClose);
}
PLOMET_COMPONENT(EggPlanet);

namespace {
/// Progress per frame for a phase of `seconds` (a zero phase ends at once).
float progress(float dt, float seconds) { return seconds > 0 ? dt / seconds : 1; }
}  // namespace

void EggPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  myInit();
}

void EggPlanet::myInit() {
  if (recTtop) posT = recTtop->anchoredPosition();
  if (recTbtm) posB = recTbtm->anchoredPosition();
  if (inners.empty()) return;
  const int shown = std::uniform_int_distribution<int>(0, static_cast<int>(inners.size()) - 1)(eng::runtime().random);
  for (int i = 0; i < static_cast<int>(inners.size()); ++i) {
    if (inners[i]) inners[i]->setActive(i == shown);
  }
}

void EggPlanet::placeHalves(float k) {
  if (recTtop) recTtop->setAnchoredPosition(posT * k);
  if (recTbtm) recTbtm->setAnchoredPosition(posB * k);
}

void EggPlanet::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void EggPlanet::objHit(eng::Collider* c, eng::Vec2, float) {
  if (tmode == singleReaction::kIdle) touch(c);
}

void EggPlanet::frameStep() {
  if (!isRun || tmode == singleReaction::kIdle) return;
  const float dt = eng::gameTime().deltaTime;
  switch (tmode) {
    case singleReaction::kRequested:
      tm = 0;
      if (scrInfo) scrInfo->PlayOneShot(soundNo, 0);
      tmode = singleReaction::kRunning;
      return;
    case singleReaction::kRunning:
      tm += progress(dt, timeOpen);
      placeHalves(1 - clamp01(tm));
      if (tm >= 1) {
        tm = 0;
        tmode = kWaiting;
      }
      return;
    case kWaiting:
      tm += progress(dt, timeWait);
      if (tm >= 1) {
        tm = 0;
        tmode = kClosing;
      }
      return;
    default:
      tm += progress(dt, timeClose);
      placeHalves(clamp01(tm));
      if (tm >= 1) {
        tm = 0;
        tmode = singleReaction::kIdle;
      }
      return;
  }
}
