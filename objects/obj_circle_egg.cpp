// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_egg.h"

#include <random>

#include "engine/runtime/runtime.h"
#include "objects/circle_reaction.h"
#include "objects/single_reaction.h"

// Runs a four-stage cycle on two halves: request, move to the centre, hold, move back. touch sets
// the request, and frameStep carries tmode and the shared clock tm through the stages until idle.
// Which inside is visible is drawn once at Init, so repeated touches show the same one.
void obj_circle_egg::describe(eng::Schema<obj_circle_egg>& s) {
  describeBase(s);
  s.field("recTbtm", &obj_circle_egg::recTbtm)
      .field("recTtop", &obj_circle_egg::recTtop)
      .field("inners", &obj_circle_egg::inners)
      .field("timeOpen", &obj_circle_egg::timeOpen)
      .field("timeWait", &obj_circle_egg::timeWait)
      .field("timeClose", &obj_circle_egg::timeClose);
}
PLOMET_COMPONENT(obj_circle_egg);

namespace {
/// Progress per frame for a phase of `seconds` (a zero phase ends at once).
float progress(float dt, float seconds) { return seconds > 0 ? dt / seconds : 1; }
}  // namespace

void obj_circle_egg::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  myInit();
}

void obj_circle_egg::myInit() {
  // The closed positions must be read before placeHalves moves anything, because it scales these
  // stored values.
  if (recTtop) posT = recTtop->anchoredPosition();
  if (recTbtm) posB = recTbtm->anchoredPosition();
  // An empty list has to leave here: the draw below would otherwise get the invalid range 0 to -1.
  if (inners.empty()) return;
  const int shown = std::uniform_int_distribution<int>(0, static_cast<int>(inners.size()) - 1)(eng::runtime().random);
  for (int i = 0; i < static_cast<int>(inners.size()); ++i) {
    if (inners[i]) inners[i]->setActive(i == shown);
  }
}

// Scales the stored positions, so k = 0 puts both halves at their anchor origin and k = 1 restores
// them.
void obj_circle_egg::placeHalves(float k) {
  if (recTtop) recTtop->setAnchoredPosition(posT * k);
  if (recTbtm) recTbtm->setAnchoredPosition(posB * k);
}

void obj_circle_egg::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void obj_circle_egg::objHit(eng::Collider* c, eng::Vec2, float) {
  // A hit during a running cycle is ignored, while a direct touch restarts the cycle from any
  // stage.
  if (tmode == singleReaction::kIdle) touch(c);
}

void obj_circle_egg::frameStep() {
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
      // With timeOpen 0.4 and frames of 0.1 s, k goes 0.75, 0.5, 0.25, 0.
      placeHalves(1 - clamp01(tm));
      if (tm >= 1) {
        // Each stage starts its progress from zero, so the clock is cleared at every change.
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
    // Closing is the stage left over here; k now grows from 0 to 1.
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
