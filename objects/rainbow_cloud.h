// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rainbow cloud: after its wait a rainbow swings up from upside down behind a second cloud,
// stays a while, fades, and then both clouds fade out.

#include <vector>

#include "objects/cloud_show.h"

class RainbowCloud : public CloudShow {
 public:
  static constexpr int kRise = kWeather;
  static constexpr int kShow = kWeather + 1;
  static constexpr int kFade = kWeather + 2;
  static constexpr int kVanish = kWeather + 3;
  /// The rainbow stands this far to the side of the layer's middle, in shares of its own width,
  /// and this high, in shares of the layer's height.
  static constexpr float kSideShare = 0.666f;
  static constexpr float kHeightShare = 0.12f;

  float riseTime = 1;
  float showTime = 2;
  float rainbowFadeTime = 1;
  eng::Image* smallCloud = nullptr;
  eng::Image* rainbow = nullptr;
  eng::Node* rainbowPanel = nullptr;
  eng::Node* rainbowArc = nullptr;

  /// The rainbow's x and y angles, degrees.
  eng::Vec2 arcAngles;

  static void describe(eng::Schema<RainbowCloud>& s);

  eng::Vec2 restPlace() const override;
  eng::Node* weatherNode() const override { return rainbowPanel; }
  void weatherStep(float dt) override;
  std::vector<eng::Image*> fadingImages() const override { return {cloud, smallCloud}; }
};
