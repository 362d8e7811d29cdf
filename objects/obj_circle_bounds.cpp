// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_bounds.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/runtime/runtime.h"
#include "objects/circle_reaction.h"
#include "objects/obj_circle.h"
#include "objects/single_reaction.h"

// Takes a touched ball through a request frame that stores its start and draws a direction, then
// bounces until the counter is used up, then a straight return. While it is not idle it ignores
// the spawner's shifts.
void obj_circle_bounds::describe(eng::Schema<obj_circle_bounds>& s) {
  describeBase(s);
  s.field("speedPerSec", &obj_circle_bounds::speedPerSec)
      .field("squashPer", &obj_circle_bounds::squashPer)
      .field("myImg", &obj_circle_bounds::myImg)
      .field("datas", &obj_circle_bounds::datas);
}
PLOMET_COMPONENT(obj_circle_bounds);

void obj_circle_bounds::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  const int look = pickLook(static_cast<int>(datas.size()));
  myR = applyRoundLook(myImg, datas.empty() ? nullptr : datas[look], 0);
}

void obj_circle_bounds::touch(eng::Collider*) {
  // Touches during the trip are ignored, since a new request would overwrite startPos with a point
  // on the way.
  if (tmode == singleReaction::kIdle) tmode = singleReaction::kRequested;
}

void obj_circle_bounds::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

eng::Vec2 obj_circle_bounds::addPosition(eng::Vec2 v) {
  if (tmode == singleReaction::kIdle) return objBase::addPosition(v);
  return node()->anchoredPosition();
}

void obj_circle_bounds::frameStep() {
  if (!isRun || tmode == singleReaction::kIdle) return;
  const float dt = eng::gameTime().deltaTime;
  const eng::Vec3 s = node()->localScale();
  // Closes a share of the gap to scale 1: at dt 0.02 the share is 0.133, so 0.7 becomes about
  // 0.74. The clamp stops a long frame from overshooting.
  node()->setLocalScale(s + (eng::Vec3{1, 1, 1} - s) * clamp01(kUnsquashPerSec * dt));
  if (tmode == singleReaction::kRequested) {
    startPos = node()->anchoredPosition();
    auto& rng = eng::runtime().random;
    // A draw of 40 with two quarter turns gives 220 degrees, down and to the left. Both direction
    // components stay at least 0.57 in size, so the ball never runs along an edge.
    const float deg = std::uniform_real_distribution<float>(kAngleMin, kAngleMax)(rng) +
                      90.0f * static_cast<float>(std::uniform_int_distribution<int>(0, 3)(rng));
    const float a = deg * std::numbers::pi_v<float> / 180;
    uVec = {std::cos(a), std::sin(a)};
    uBoundCnt = kBounces;
    tmode = singleReaction::kRunning;
  } else if (tmode == singleReaction::kRunning) {
    bounce(dt);
  } else {
    comeBack(dt);
  }
}

void obj_circle_bounds::bounce(float dt) {
  // Limits and speed are both divided by the zoom: a panel 800 wide at zoom 2 gives limits of -200
  // and 200. A zoom that is not positive counts as 1.
  const float zoom = scrInfo && scrInfo->debObjSize > 0 ? scrInfo->debObjSize : 1;
  const eng::Vec2 half = scrInfo ? eng::Vec2{scrInfo->panelSizeW / 2, scrInfo->panelSizeH / 2} * (1 / zoom) : eng::Vec2{};
  minPos = half * -1;
  maxPos = half;
  myPos = node()->anchoredPosition() + uVec * (speedPerSec / zoom * dt);
  if (myPos.x <= minPos.x) { myPos.x = minPos.x; hitEdge(0); }
  if (myPos.x >= maxPos.x) { myPos.x = maxPos.x; hitEdge(0); }
  if (myPos.y <= minPos.y) { myPos.y = minPos.y; hitEdge(1); }
  if (myPos.y >= maxPos.y) { myPos.y = maxPos.y; hitEdge(1); }
  node()->setAnchoredPosition(myPos);
  // A corner costs two bounces in one frame and can take the counter from 1 to -1, hence the test
  // for zero or less.
  if (uBoundCnt <= 0) tmode = kReturning;
}

void obj_circle_bounds::hitEdge(int axis) {
  eng::Vec3 s = node()->localScale();
  if (axis == 0) {
    uVec.x = -uVec.x;
    // Set rather than multiplied, so hits in quick succession cannot squash the ball further.
    s.x = squashPer;
  } else {
    uVec.y = -uVec.y;
    s.y = squashPer;
  }
  node()->setLocalScale(s);
  --uBoundCnt;
  if (scrInfo) scrInfo->PlayOneShot2(soundNo, 0);
}

void obj_circle_bounds::comeBack(float dt) {
  const float zoom = scrInfo && scrInfo->debObjSize > 0 ? scrInfo->debObjSize : 1;
  const eng::Vec2 pos = node()->anchoredPosition();
  const eng::Vec2 to = startPos - pos;
  const float dist = std::hypot(to.x, to.y);
  const float step = speedPerSec / zoom * dt;
  // The first case also covers a ball already at its start, where dividing by dist would fail.
  eng::Vec2 next = dist <= step ? startPos : pos + to * (step / dist);
  const eng::Vec2 left = startPos - next;
  if (std::hypot(left.x, left.y) < kArriveDistance) {
    next = startPos;
    tmode = singleReaction::kIdle;
  }
  node()->setAnchoredPosition(next);
}
