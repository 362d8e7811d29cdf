// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flying saucers: they cruise across until they are left behind. A touch (or the rocket)
// sets one spinning for three seconds, faster with every touch and with a whoosh; then it coasts
// and settles upright again.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "objects/vehicle.h"

class Saucer : public Vehicle {
 public:
  static constexpr float kSpinTime = 3;
  static constexpr float kSpinStep = 0.5f;
  static constexpr float kMaxSpin = 3;
  /// The chance of a random turn is one in this many frames, by this many degrees.
  static constexpr float kTurnOdds = 180;
  static constexpr float kTurnMin = 45, kTurnMax = 90;

  std::vector<std::shared_ptr<eng::Sprite>> looks;

  float spinLeft = 0;
  float spinSign = 0;
  float spinSpeed = 1;
  float turnThisFrame = 0;
  eng::Vec3 angles;

  static void describe(eng::Schema<Saucer>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2, float) override { touch(c); }
  void frameStep() override;
  eng::Vec2 scrollBy(eng::Vec2 v) override;
  void beforeRemoval() override {}

 private:
  void spinStep(float dt);
};
