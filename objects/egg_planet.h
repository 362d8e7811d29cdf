// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The egg planet: its halves open to show one of several insides, wait, and close again.

#include <vector>

#include "objects/space_object.h"

class EggPlanet : public SpaceObject {
 public:
  static constexpr std::int32_t kWaiting = 102, kClosing = 103;

  eng::Node* recTbtm = nullptr;
  eng::Node* recTtop = nullptr;
  std::vector<eng::Node*> inners;  // the possible insides; one is shown
  float timeOpen = 0.4f, timeWait = 1.0f, timeClose = 0.4f;  // seconds

  eng::Vec2 posT, posB;  // the halves' rest (closed) positions
  std::int32_t tmode = 0;
  float tm = 0;

  static void describe(eng::Schema<EggPlanet>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

 private:
  void myInit();
  /// Both halves at share k of the way from the centre to their rest positions.
  void placeHalves(float k);
};
