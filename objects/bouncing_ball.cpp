// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/bouncing_ball.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/runtime/runtime.h"
#include "objects/round_reactions.h"
#include "objects/round_planet.h"
#include "objects/single_reaction.h"

void BouncingBall::describe(eng::Schema<BouncingBall>& s) {
  describeBase(s);
  s.field("speedPerSec", &BouncingBall::speedPerSec)
      .field("squashPer", &BouncingBall::squashPer)
      .field("myImg", &BouncingBall::myImg)
      .field("datas", &BouncingBall::datas);
}
PLOMET_COMPONENT(BouncingBall);

void BouncingBall::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  const int look = pickLook(static_cast<int>(datas.size()));
  myR = applyRoundLook(myImg, datas.empty() ? nullptr : datas[look], 0);
}

void BouncingBall::touch(eng::Collider*) {
  if (tmode == singleReaction::kIdle) tmode = singleReaction::kRequested;
}

void BouncingBall::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

eng::Vec2 BouncingBall::addPosition(eng::Vec2 v) {
  if (tmode == singleReaction::kIdle) return SpaceObject::addPosition(v);
  return node()->anchoredPosition();
}

void BouncingBall::frameStep() {
  if (!isRun || tmode == singleReaction::kIdle) return;
  const float dt = eng::gameTime().deltaTime;
  const eng::Vec3 s = node()->localScale();
  node()->setLocalScale(s + (eng::Vec3{1, 1, 1} - s) * clamp01(kUnsquashPerSec * dt));
  if (tmode == singleReaction::kRequested) {
    startPos = node()->anchoredPosition();
    auto& rng = eng::runtime().random;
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

void BouncingBall::bounce(float dt) {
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
  if (uBoundCnt <= 0) tmode = kReturning;
}

void BouncingBall::hitEdge(int axis) {
  eng::Vec3 s = node()->localScale();
  if (axis == 0) {
    uVec.x = -uVec.x;
    s.x = squashPer;
  } else {
    uVec.y = -uVec.y;
    s.y = squashPer;
  }
  node()->setLocalScale(s);
  --uBoundCnt;
  if (scrInfo) scrInfo->PlayOneShot2(soundNo, 0);
}

void BouncingBall::comeBack(float dt) {
  const float zoom = scrInfo && scrInfo->debObjSize > 0 ? scrInfo->debObjSize : 1;
  const eng::Vec2 pos = node()->anchoredPosition();
  const eng::Vec2 to = startPos - pos;
  const float dist = std::hypot(to.x, to.y);
  const float step = speedPerSec / zoom * dt;
  eng::Vec2 next = dist <= step ? startPos : pos + to * (step / dist);
  const eng::Vec2 left = startPos - next;
  if (std::hypot(left.x, left.y) < kArriveDistance) {
    next = startPos;
    tmode = singleReaction::kIdle;
  }
  node()->setAnchoredPosition(next);
}
