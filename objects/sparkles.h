// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Twinkling sparkles on a ring around a generic planet: each fades in and out at a random
// place after a random wait, and stays upright while the planet turns.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class SpaceObject;
namespace eng {
class Image;
class Node;
}  // namespace eng

class Sparkles : public eng::Component {
 public:
  static constexpr float kRingPer = 1.1f;  // ring radius per planet radius
  static constexpr float kWaitMin = 0.1f, kWaitMax = 3.0f;
  static constexpr float kFadeMin = 0.3f, kFadeMax = 1.0f;
  static constexpr float kScaleMin = 0.7f, kScaleMax = 1.0f;

  // --- template ---
  std::vector<eng::Node*> stars;
  float shinePer = 1;

  // --- working ---
  SpaceObject* ob = nullptr;
  eng::Node* myRect = nullptr;
  bool isMove = false;
  int max = 0;
  std::vector<eng::Image*> images;
  std::vector<float> times_;      // each sparkle's clock, seconds (negative: waiting)
  std::vector<float> shineTimes;  // each sparkle's fade time
  float rangeR = 0;

  static void describe(eng::Schema<Sparkles>& s);

  /// Remembers the planet o and its radius r (canvas units) and hides the sparkles.
  void Init(SpaceObject* o, float r);
  /// Starts every sparkle on its first cycle and shows them.
  void Move();
  void update() override;

 private:
  void newCycle(int i);
};
