// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The anemone-fish planet: the fish wags about its vertical axis, eight swings that die down.

#include "objects/space_object.h"

class AnemoneFishPlanet : public SpaceObject {
 public:
  static constexpr float kSwingAngle = 85.0f;
  static constexpr float kSwings = 8.0f;

  eng::Node* fish = nullptr;
  float wagTime = 1;  // seconds of one wag

  eng::Vec3 fishRest;  // the fish's rest angles, degrees
  std::int32_t state = 0;
  float progress = 0;

  static void describe(eng::Schema<AnemoneFishPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;
};
