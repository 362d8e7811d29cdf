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
  std::vector<eng::Node*> snows;  // the flakes
  float fallLength = 60;          // fall speed, units per second
  float fallInTime = 0.3f, fallTime = 1.0f, fallOutTime = 0.5f;  // seconds
  float fallInterval = 0.15f;     // seconds between flake starts

  std::vector<eng::Image*> imgSnows;
  std::vector<eng::Vec2> snowPos;   // rest positions
  std::vector<eng::Vec2> snowPos2;  // current positions
  std::vector<float> snowTm;        // each flake's clock, seconds (negative: not started)
  int snowMax = 0;
  float snowTimeEnd = 0;
  std::vector<int> uTmAry;  // the start order
  int ucount = 0;           // flakes still falling in this frame
  std::int32_t tmode = 0;

  static void describe(eng::Schema<SnowyPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

 private:
  void myInit();
  void restart();
  void fall(float dt);
};
