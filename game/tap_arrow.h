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
  std::vector<eng::Node*> imgArrows;

  // --- runtime ---
  /// Body panel size.
  eng::Vec2 cnvSize;
  /// The arrow's own rect, shown while steering.
  eng::Node* myRecT = nullptr;
  /// Length the steering reaches and the longest it can (half the body's diagonal).
  float totalLen = 0;
  float maxLen = 0;
  /// Share of the full length each segment stands for.
  float arwPer = 0;
  /// Number of segments.
  int max = 0;
  int si = 0;
  /// totalLen as a share of maxLen, and the running share up to the current segment.
  float per = 0;
  float perSum = 0;

  static void describe(eng::Schema<TapArrow>& s);

  /// Takes the body size and hides the arrow until the first steering touch.
  void Init(eng::Vec2 _cnvSize);
  /// Points the arrow at the finger (`scrX`, `scrY`: its offset from the body centre in
  /// pixels) and shows as many segments as the steering vector `perV` (the offset relative to
  /// the half body) reaches; the first segment always shows.
  void setPos(float scrX, float scrY, eng::Vec2 perV);
  /// Hides the arrow when the finger lets go.
  void unSet();
};
