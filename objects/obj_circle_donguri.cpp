// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_donguri.h"

#include "engine/anim/curve_field.h"
#include "engine/runtime/runtime.h"
#include "objects/circle_reaction.h"
#include "objects/single_reaction.h"

// Moves one child node between its rest place and upPos, driven by a progress value. touch and
// objHit just request a run; frameStep does the moving and goes idle once progress reaches 1.
void obj_circle_donguri::describe(eng::Schema<obj_circle_donguri>& s) {
  describeBase(s);
  s.field("recTtop", &obj_circle_donguri::recTtop)
      .field("upPos", &obj_circle_donguri::upPos)
      .field("updownTime", &obj_circle_donguri::updownTime)
      .field("curve", &obj_circle_donguri::curve);
}
PLOMET_COMPONENT(obj_circle_donguri);

void obj_circle_donguri::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  // Read before any hop moves the cap, since each later position is measured from here.
  if (recTtop) posT = recTtop->anchoredPosition();
}

void obj_circle_donguri::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void obj_circle_donguri::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

void obj_circle_donguri::frameStep() {
  if (!singleReaction::advance(*this, tmode, tm, updownTime)) return;
  const float c = clamp01(curve(tm));
  // A curve value of 0.5 puts the cap halfway; clamping keeps it from passing either end.
  if (recTtop) recTtop->setAnchoredPosition(posT + (upPos - posT) * c);
  if (tm >= 1) {
    tm = 0;
    tmode = singleReaction::kIdle;
  }
}
