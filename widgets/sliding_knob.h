// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A knob that slides along its track between the two ends (the title's sound switches),
// following an easing curve over `moveSec` seconds.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "widgets/tween_type.h"

class SlidingKnob : public eng::Component {
 public:
  eng::Node* recT = nullptr;    // the knob
  eng::Node* Parent = nullptr;  // its track
  float moveSec = 0;
  TweenType MovementType = TweenType::Linear;

  // runtime
  eng::Vec2 posS, posE;  // the two ends
  eng::Vec2 posN;        // where the current move started
  eng::Vec2 posN2;       // where it goes
  eng::Vec2 vecN;        // posN2 − posN
  bool isMove = false;
  float tm = 0;

  static void describe(eng::Schema<SlidingKnob>& s);
  void update() override;

  /// Works out both ends from the track and puts the knob at once at the start (isStart) or
  /// the end.
  void Init(bool isStart);
  /// Slides from where the knob is to the start (isStart) or the end.
  void Set(bool isStart);
};
