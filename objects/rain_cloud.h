// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rain cloud: after its wait the drops fall one dropInterval apart in a random order,
// each fading out at the end of its fall and starting over, until the rain time is up and every
// drop has finished its last fall.

#include <vector>

#include "objects/cloud_show.h"

class RainCloud : public CloudShow {
 public:
  static constexpr int kVanish = kWeather + 1;

  /// Seconds of rain; fall speed of a drop (units per second); seconds between drop starts,
  /// which is also how long a drop takes to fade out.
  float rainTime = 3;
  float dropSpeed = 300;
  float dropInterval = 0.2f;
  eng::Node* dropPanel = nullptr;
  std::vector<eng::Image*> drops;

  int dropCount = 0;
  float dropFadeStart = 0;
  std::vector<int> startOrder;
  std::vector<eng::Vec2> dropRests;
  std::vector<eng::Node*> dropRects;
  /// Each drop's clock; negative while it waits for its first start.
  std::vector<float> dropClocks;
  bool rainOver = false;
  int dropsDone = 0;

  static void describe(eng::Schema<RainCloud>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  eng::Node* weatherNode() const override { return dropPanel; }
  void weatherStep(float dt) override;

 private:
  /// One frame of every drop; true once all of them have finished after the rain ended.
  bool rainStep(float dt);
};
