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
  static constexpr float kRingShare = 1.1f;  // ring radius per planet radius
  static constexpr float kWaitMin = 0.1f, kWaitMax = 3.0f;
  static constexpr float kFadeMin = 0.3f, kFadeMax = 1.0f;
  static constexpr float kScaleMin = 0.7f, kScaleMax = 1.0f;

  // --- template ---
  std::vector<eng::Node*> stars;
  float sparkleScale = 1;

  // --- working ---
  SpaceObject* owner = nullptr;
  eng::Node* planetRect = nullptr;
  bool twinkling = false;
  int count = 0;
  std::vector<eng::Image*> images;
  std::vector<float> clocks;     // each sparkle's clock, seconds (negative: waiting)
  std::vector<float> fadeTimes;  // each sparkle's fade time
  float ringRadius = 0;

  static void describe(eng::Schema<Sparkles>& s);

  /// Remembers the planet and its radius (canvas units) and hides the sparkles.
  void attach(SpaceObject* planet, float radius);
  /// Starts every sparkle on its first cycle and shows them.
  void startTwinkling();
  void update() override;

 private:
  void newCycle(int i);
};
