// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrow drawn while the player steers: from the body centre towards the finger, made of
// segments laid out outwards whose number grows with the finger's distance from the centre.
// The arrow's node has its pivot at the centre end; the flight controller turns and fills it.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class TapArrow : public eng::Component {
 public:
  /// The arrow's segments from the centre outwards.
  std::vector<eng::Node*> segments;

  // --- runtime ---
  /// Body panel size.
  eng::Vec2 bodySize;
  /// The arrow's own rect, shown while steering.
  eng::Node* arrow = nullptr;
  /// Length the steering reaches and the longest it can (half the body's diagonal).
  float reach = 0;
  float maxReach = 0;
  /// Share of the full length each segment stands for.
  float segmentShare = 0;
  /// reach as a share of maxReach, and the running share up to the current segment.
  float reachShare = 0;
  float shownShare = 0;

  static void describe(eng::Schema<TapArrow>& s);

  /// Takes the body size and hides the arrow until the first steering touch.
  void Init(eng::Vec2 size);
  /// Points the arrow at the finger (`offsetX`, `offsetY`: its offset from the body centre in
  /// pixels) and shows as many segments as the steering vector `steer` (the offset relative to
  /// the half body) reaches; the first segment always shows.
  void pointAt(float offsetX, float offsetY, eng::Vec2 steer);
  /// Hides the arrow when the finger lets go.
  void hide();
};
