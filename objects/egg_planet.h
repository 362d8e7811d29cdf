// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The egg planet: its halves open to show one of several insides, wait, and close again.

#include <vector>

#include "objects/space_object.h"

class EggPlanet : public SpaceObject {
 public:
  static constexpr std::int32_t kWaiting = 102, kClosing = 103;

  eng::Node* bottomHalf = nullptr;
  eng::Node* topHalf = nullptr;
  std::vector<eng::Node*> insides;                           // the possible insides; one is shown
  float openTime = 0.4f, waitTime = 1.0f, closeTime = 0.4f;  // seconds

  eng::Vec2 topRest, bottomRest;  // the halves' rest (closed) positions
  std::int32_t state = 0;
  float progress = 0;

  static void describe(eng::Schema<EggPlanet>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;

 private:
  void pickInside();
  /// Both halves at share k of the way from the centre to their rest positions.
  void placeHalves(float k);
};
