// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steam trains' smoke: a handful of puffs that rise from the chimney one after another,
// drifting, growing and fading along their curves, for a few seconds. When the time is up no
// new puff starts, each one vanishes at the end of its last rise, and the smoke stops.

#include <vector>

#include "engine/anim/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/core/math.h"

namespace eng {
class Image;
}

class TrainSmoke : public eng::Component {
 public:
  static constexpr int kIdle = -1;
  static constexpr int kPuffing = 0;
  static constexpr int kFinishing = 1;

  std::vector<eng::Image*> puffs;
  /// Over a puff's clock (seconds): drift on x and y as shares of driftWidth and riseHeight, its
  /// alpha and its scale.
  eng::Curve driftX, driftY, alpha, scale;
  float showTime = 2;
  float puffTime = 1;
  float driftWidth = 0, riseHeight = 100;

  std::vector<float> puffClocks;
  std::vector<float> puffRises;
  int puffCount = 0;
  eng::Vec2 puffStart;
  /// Seconds since the show started.
  float showClock = 0;
  int status = kIdle;

  static void describe(eng::Schema<TrainSmoke>& s);

  void reset();
  /// Starts a smoke show; a show already running starts over.
  void startShow();
  /// One frame of the show; the train runs it from its own step, so it freezes with the train.
  void step(float dt);

 private:
  float randomRise() const;
};
