// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exhaust flames of a rocket or vehicle: every flame rect is scaled to the same size, as
// wide as the power given and a little longer, flickering.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class RocketFlames : public eng::Component {
 public:
  /// Most the flicker adds to a flame's length, on top of the power.
  static constexpr float kFlickerLength = 0.3f;
  /// Flicker phase speed, radians per second (two full flickers a second).
  static constexpr float kFlickerSpeed = 12.566371f;
  /// Seconds for full flames to die down after the power is let go.
  static constexpr float kDieDownTime = 0.8f;

  /// The flame rects; the rocket builder may replace them with the flames of the chosen parts.
  std::vector<eng::Node*> flames;
  /// Scale applied to every flame.
  eng::Vec3 flameScale{0, 0, 0};
  /// Flicker phase, radians in [0, pi].
  float flickerPhase = 0;
  /// Last power applied.
  float lastPower = 0;

  static void describe(eng::Schema<RocketFlames>& s) {
    // The vehicles' templates list their flames under this key as well.
    s.field("flames", &RocketFlames::flames).field("flickerPhase", &RocketFlames::flickerPhase);
  }

  /// Hides the flames (zero scale).
  void Init();
  /// Gives every flame the scale flameScale.
  void applyScale();
  /// Moves flame n to anchored position p; an n without a flame is ignored.
  void setPos(int n, eng::Vec2 p);
  /// Flames `power` wide, flickering up to kFlickerLength longer.
  void setFire(float power);
  /// As setFire, with the power easing towards `power` over about a second.
  void setFireGradually(float power);
  /// Lets the flames die down to nothing over kDieDownTime.
  void endFire();

 private:
  /// Advances the flicker phase by one frame and returns the length it adds.
  float stepFlicker();
};
