// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/bouncing_ball.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/runtime/runtime.h"
#include "objects/round_reactions.h"
#include "objects/round_planet.h"
#include "objects/single_reaction.h"

// Sends the ball off at a random angle, bounces it off the panel's edges and brings it back to
// where it started. A touch only makes a request; the next frameStep notes the start and picks the
// direction, bounce then runs until the bounces are used up, and comeBack flies home and sets
// state to idle. Until then scrollBy leaves the position alone, because the flight controls it.
void BouncingBall::describe(eng::Schema<BouncingBall>& s) {
  describeBase(s);
  s.field("speedPerSec", &BouncingBall::speedPerSec)
      .field("squash", &BouncingBall::squash)
      .field("ball", &BouncingBall::ball)
      .field("looks", &BouncingBall::looks);
}
PLOMET_COMPONENT(BouncingBall);

void BouncingBall::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  const int look = pickLook(static_cast<int>(looks.size()));
  radius = applyRoundLook(ball, looks.empty() ? nullptr : looks[look], 0);
}

void BouncingBall::touch(eng::Collider*) {
  // A touch in mid-flight only plays the sound; a new request would overwrite startPos with a
  // place along the way.
  if (state == SingleReaction::kIdle) state = SingleReaction::kRequested;
  if (screenInfo) screenInfo->playCuttingOff(sounds, kSoundBounce);
}

void BouncingBall::hitByRocket(eng::Collider* c, eng::Vec2, float) { touch(c); }

eng::Vec2 BouncingBall::scrollBy(eng::Vec2 v) {
  if (state == SingleReaction::kIdle) return SpaceObject::scrollBy(v);
  return node()->anchoredPosition();
}

void BouncingBall::frameStep() {
  if (!running || state == SingleReaction::kIdle) return;
  const float dt = eng::gameTime().deltaTime;
  const eng::Vec3 s = node()->localScale();
  // Closes part of the gap to full scale each frame, and the clamp stops a long frame from
  // overshooting. It runs before bounce, so a fresh squash isn't eased until the next frame.
  node()->setLocalScale(s + (eng::Vec3{1, 1, 1} - s) * clamp01(kUnsquashPerSec * dt));
  if (state == SingleReaction::kRequested) {
    startPos = node()->anchoredPosition();
    auto& rng = eng::runtime().random;
    // The base angle is turned by 0 to 3 quarter turns to cover all four quadrants; 40 with two of
    // them gives 220.
    const float deg = std::uniform_real_distribution<float>(kAngleMin, kAngleMax)(rng) +
                      90.0f * static_cast<float>(std::uniform_int_distribution<int>(0, 3)(rng));
    const float a = deg * std::numbers::pi_v<float> / 180;
    direction = {std::cos(a), std::sin(a)};
    bouncesLeft = kBounces;
    state = SingleReaction::kRunning;
  } else if (state == SingleReaction::kRunning) {
    bounce(dt);
  } else {
    comeBack(dt);
  }
}

void BouncingBall::bounce(float dt) {
  // Dividing by zoom brings the panel size and speed into the node's units: at zoom 2, a panel 800
  // wide gives x from -200 to 200. A zoom of zero or less counts as 1.
  const float zoom = screenInfo && screenInfo->debObjSize > 0 ? screenInfo->debObjSize : 1;
  const eng::Vec2 half =
      screenInfo ? eng::Vec2{screenInfo->panelSizeW / 2, screenInfo->panelSizeH / 2} * (1 / zoom)
                 : eng::Vec2{};
  minPos = half * -1;
  maxPos = half;
  position = node()->anchoredPosition() + direction * (speedPerSec / zoom * dt);
  // Each axis is tested on its own, so a hit in a corner reverses both directions and uses two
  // bounces.
  if (position.x <= minPos.x) {
    position.x = minPos.x;
    hitEdge(0);
  }
  if (position.x >= maxPos.x) {
    position.x = maxPos.x;
    hitEdge(0);
  }
  if (position.y <= minPos.y) {
    position.y = minPos.y;
    hitEdge(1);
  }
  if (position.y >= maxPos.y) {
    position.y = maxPos.y;
    hitEdge(1);
  }
  node()->setAnchoredPosition(position);
  // A corner hit can take the count from 1 to -1, so testing for zero alone would miss the end.
  if (bouncesLeft <= 0) state = kReturning;
}

void BouncingBall::hitEdge(int axis) {
  eng::Vec3 s = node()->localScale();
  if (axis == 0) {
    direction.x = -direction.x;
    s.x = squash;
  } else {
    direction.y = -direction.y;
    s.y = squash;
  }
  node()->setLocalScale(s);
  --bouncesLeft;
  if (screenInfo) screenInfo->playCuttingOff(sounds, kSoundBounce);
}

void BouncingBall::comeBack(float dt) {
  const float zoom = screenInfo && screenInfo->debObjSize > 0 ? screenInfo->debObjSize : 1;
  const eng::Vec2 pos = node()->anchoredPosition();
  const eng::Vec2 to = startPos - pos;
  const float dist = std::hypot(to.x, to.y);
  const float step = speedPerSec / zoom * dt;
  // Within one step of the start it lands there exactly, which also keeps a distance of 0 out of
  // the division. With 100 to go and a step of 5, it covers a twentieth of the way.
  eng::Vec2 next = dist <= step ? startPos : pos + to * (step / dist);
  const eng::Vec2 left = startPos - next;
  if (std::hypot(left.x, left.y) < kArriveDistance) {
    next = startPos;
    state = SingleReaction::kIdle;
  }
  node()->setAnchoredPosition(next);
}
