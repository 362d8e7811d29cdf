// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rain cloud: after its wait the drops fall one rainIntervalTime apart in a random order,
// each fading out at the end of its fall and starting over, until the rain time is up and every
// drop has finished its last fall.

#include <vector>

#include "objects/cloud_show.h"

class RainCloud : public CloudShow {
 public:
  static constexpr int kVanish = kWeather + 1;

  /// Seconds of rain; fall speed of a drop (units per second); seconds between drop starts,
  /// which is also how long a drop takes to fade out.
  float moveTime = 3;
  float moveRainSpeed = 300;
  float rainIntervalTime = 0.2f;
  eng::Node* panelRains = nullptr;
  std::vector<eng::Image*> rains;

  int max = 0;
  float rainEraseTime = 0;
  std::vector<int> randNumber;
  std::vector<eng::Vec2> basePosRains;
  std::vector<eng::Node*> rectRains;
  /// Each drop's clock; negative while it waits for its first start.
  std::vector<float> tmRains;
  bool isRainEnd = false;
  int endCount = 0;

  static void describe(eng::Schema<RainCloud>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  eng::Node* weatherNode() const override { return panelRains; }
  void weatherStep(float dt) override;

 private:
  /// One frame of every drop; true once all of them have finished after the rain ended.
  bool rainStep(float dt);
};
