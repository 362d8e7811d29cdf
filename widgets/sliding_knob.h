// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A knob that slides along its track between the two ends (the title's sound switches),
// following an easing curve over `moveSeconds`. The start end is on; while the knob is at or
// on its way to the other end, `offTrack` (a grey track over the coloured one) shows.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "widgets/tween_type.h"

class SlidingKnob : public eng::Component {
 public:
  eng::Node* knob = nullptr;
  eng::Node* track = nullptr;
  eng::Node* offTrack = nullptr;
  float moveSeconds = 0;
  TweenType easing = TweenType::Linear;

  // runtime
  eng::Vec2 startEnd, finishEnd;  // the two ends
  eng::Vec2 moveFrom;             // where the current move started
  eng::Vec2 moveTo;               // where it goes
  eng::Vec2 moveBy;               // moveTo − moveFrom
  bool moving = false;
  float elapsed = 0;

  static void describe(eng::Schema<SlidingKnob>& s);
  void update() override;

  /// Works out both ends from the track and puts the knob at once at the start (atStart) or
  /// the end.
  void place(bool atStart);
  /// Slides from where the knob is to the start (toStart) or the end.
  void slide(bool toStart);
};
