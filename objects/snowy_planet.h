// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snowy planet: flakes start one after another in random order, fade in, fall, and fade
// out; a new touch starts the snowfall over.

#include <vector>

#include "objects/space_object.h"

namespace eng {
class Image;
}

class SnowyPlanet : public SpaceObject {
 public:
  std::vector<eng::Node*> flakes;
  float fallSpeed = 60;                                          // fall speed, units per second
  float fadeInTime = 0.3f, fallTime = 1.0f, fadeOutTime = 0.5f;  // seconds
  float startInterval = 0.15f;                                   // seconds between flake starts

  std::vector<eng::Image*> flakeImages;
  std::vector<eng::Vec2> flakeRests;   // rest positions
  std::vector<eng::Vec2> flakePlaces;  // current positions
  std::vector<float> flakeClocks;      // each flake's clock, seconds (negative: not started)
  int flakeCount = 0;
  float flakeLifetime = 0;
  std::vector<int> startOrder;  // the start order
  int falling = 0;              // flakes still falling in this frame
  std::int32_t state = 0;

  static void describe(eng::Schema<SnowyPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;

 private:
  void hideFlakes();
  void restart();
  void fall(float dt);
};
