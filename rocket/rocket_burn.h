// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The charred look after the rocket has touched the sun: its images darken and fire flickers
// over it for a while, then the colours come back as the fire shrinks away.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

class RocketBurn : public eng::Component {
 public:
  /// Seconds the rocket stays charred and burning.
  static constexpr float burnTime = 7.0f;
  /// Seconds over which it recovers its colours afterwards.
  static constexpr float burnToWhiteTime = 3.0f;
  /// Seconds between flips of the fire images.
  static constexpr float burnFireInterval = 0.666f;

  /// Fire images drawn over the rocket, hidden until it burns.
  std::vector<eng::Image*> fireImages;
  /// The rocket's own images that are tinted (given by the rocket builder).
  std::vector<eng::Image*> tintedImages;
  /// The nodes of the fire images, and the current scale of each.
  std::vector<eng::Node*> fireNodes;
  std::vector<eng::Vec3> fireScales;
  bool burning = false;
  /// Progress 0..1 over the whole effect.
  float progress = 0;
  float totalTime = burnTime + burnToWhiteTime;
  /// Shares of the effect spent burning and recovering.
  float burnShare = burnTime / totalTime;
  float recoverShare = burnToWhiteTime / totalTime;
  /// Seconds since the fire images last flipped.
  float sinceFlip = 0;
  eng::Color charredColor{0.1f, 0.1f, 0.1f, 1};

  static void describe(eng::Schema<RocketBurn>& s) { s.field("fireImages", &RocketBurn::fireImages); }

  /// Takes the images to tint and hides the fire images.
  void Init(const std::vector<eng::Image*>& images);
  /// Chars the rocket and sets it on fire; during an effect it starts over.
  void Burn();
  void update() override;

 private:
  void tintImages(eng::Color c);
  void applyFireScales();
};
