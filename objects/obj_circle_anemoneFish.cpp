// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_anemoneFish.h"

#include <cmath>
#include <numbers>

#include "app/android_info.h"
#include "engine/runtime/runtime.h"
#include "objects/single_reaction.h"

// Swings recT about y with a fading sine after a touch or hit, using the rest angles that Init
// reads. A touch requests a new run even in the middle of one.
void obj_circle_anemoneFish::describe(eng::Schema<obj_circle_anemoneFish>& s) {
  describeBase(s);
  s.field("recT", &obj_circle_anemoneFish::recT).field("moveFinTime", &obj_circle_anemoneFish::moveFinTime);
}
PLOMET_COMPONENT(obj_circle_anemoneFish);

void obj_circle_anemoneFish::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  if (recT) que = recT->localEulerAngles();
}

void obj_circle_anemoneFish::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void obj_circle_anemoneFish::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

void obj_circle_anemoneFish::frameStep() {
  if (!singleReaction::advance(*this, tmode, tm, moveFinTime)) return;
  // Eight full periods fit into tm 0 to 1, so the first peak of the sine falls at tm = 1/32.
  const float a = (1 - AndroidInfo::myLerp2(0.0f, 1.0f, tm)) * std::sin(2 * kSwings * std::numbers::pi_v<float> * tm) * kSwingAngle;
  // The swing replaces the y angle, while x and z keep their rest values.
  if (recT) recT->setLocalEulerAngles({que.x, a, que.z});
  if (tm >= 1) tmode = singleReaction::kIdle;
}
