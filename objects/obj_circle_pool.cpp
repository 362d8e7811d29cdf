// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_pool.h"

#include "app/android_info.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/circle_reaction.h"
#include "objects/single_reaction.h"

// Tilts one node from rollStart to rollEnd, fades the drop image late in the tilt, then brings the
// node back. touch and objHit both request a run, even in the middle of one, and frameStep
// restarts from the upright pose. The tilt and the return share the clock tm, which counts
// progress from 0 to 1 rather than seconds.
void obj_circle_pool::describe(eng::Schema<obj_circle_pool>& s) {
  describeBase(s);
  s.field("recT", &obj_circle_pool::recT)
      .field("imgDrop", &obj_circle_pool::imgDrop)
      .field("rollTime", &obj_circle_pool::rollTime)
      .field("rollStart", &obj_circle_pool::rollStart)
      .field("rollEnd", &obj_circle_pool::rollEnd)
      .field("clearTime", &obj_circle_pool::clearTime)
      .field("rollBackTime", &obj_circle_pool::rollBackTime);
}
PLOMET_COMPONENT(obj_circle_pool);

namespace {
constexpr std::int32_t kSettling = singleReaction::kRunning + 1;
}  // namespace

void obj_circle_pool::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  myInit();
}

void obj_circle_pool::myInit() {
  // Turns seconds into tilt progress: 0.5 s of a 1 s roll gives 0.5. A zero rollTime gives 0,
  // which avoids the division.
  clearStartTime = rollTime > 0 ? clearTime / rollTime : 0;
  if (!recT) return;
  // Keeps the template's x and y angles, which tiltTo reuses while it changes z.
  que = recT->localEulerAngles();
  recT->setLocalEulerAngles({que.x, que.y, rollStart});
}

void obj_circle_pool::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void obj_circle_pool::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

void obj_circle_pool::frameStep() {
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
    // A zero duration adds a full 1, so the stage ends in a single frame.
    tm += rollBackTime > 0 ? eng::gameTime().deltaTime / rollBackTime : 1;
    // The share runs backwards from 1 to 0, taking the node from rollEnd to rollStart.
    tiltTo(1 - AndroidInfo::myLerp1(0, 1, clamp01(tm)));
    if (tm >= 1) tmode = singleReaction::kIdle;
    return;
  }
  tm += rollTime > 0 ? eng::gameTime().deltaTime / rollTime : 1;
  tiltTo(clamp01(tm));
  // The second test keeps the divisor below above zero; a clearTime as long as the roll or longer
  // means the drop isn't faded.
  if (tm >= clearStartTime && clearStartTime < 1) {
    // With a start at 0.5, progress 0.75 gives 0.5, so the drop is at half strength.
    tm2 = (tm - clearStartTime) / (1 - clearStartTime);
    const float v = 1 - clamp01(tm2);
    if (imgDrop) imgDrop->color = {v, v, v, v};
  }
  if (tm >= 1) {
    // A pool left tipped over reads as broken: it rocks back onto its bottom.
    tm = 0;
    // The return stage needs tm cleared first, or it would finish at once.
    tmode = kSettling;
  }
}

void obj_circle_pool::tiltTo(float share) {
  if (recT) recT->setLocalEulerAngles({que.x, que.y, rollStart + (rollEnd - rollStart) * share});
}
