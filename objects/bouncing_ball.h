// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ball that, when touched, bounces ten times off the screen edges, squashing and sounding at
// every bounce, and then rolls back to where it was touched. It keeps its place on the screen
// while it travels. Every touch is answered with the bounce's sound, even one it does not heed.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "objects/space_object.h"

class BouncingBall : public SpaceObject {
 public:
  static constexpr std::int32_t kBounces = 10;
  static constexpr std::int32_t kReturning = 110;
  /// Share of the squash recovered per second.
  static constexpr float kUnsquashPerSec = 6.66f;
  /// Direction angles: a diagonal within [35, 55] degrees of one of the four quadrants.
  static constexpr float kAngleMin = 35, kAngleMax = 55;
  /// Distance at which the return snaps to its place.
  static constexpr float kArriveDistance = 1;
  static constexpr int kSoundBounce = 0;

  float speedPerSec = 900;
  float squash = 0.7f;
  eng::Node* ball = nullptr;
  std::vector<std::shared_ptr<eng::Sprite>> looks;

  float radius = 0;
  eng::Vec2 startPos;
  eng::Vec2 direction;
  std::int32_t bouncesLeft = 0;
  eng::Vec2 position, minPos, maxPos;
  std::int32_t state = 0;

  static void describe(eng::Schema<BouncingBall>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;
  eng::Vec2 scrollBy(eng::Vec2 v) override;

 private:
  void bounce(float dt);
  void comeBack(float dt);
  /// One bounce on axis 0 (x) or 1 (y).
  void hitEdge(int axis);
};
