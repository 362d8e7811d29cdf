// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a particle emitter makes: how many particles, how they start and how they change over
// their life. Template files give these; ParticleSimulation runs them.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/core/math.h"

namespace eng {

/// A value drawn uniformly between min and max for each new particle; min == max is a constant.
struct FloatRange {
  float min = 0;
  float max = 0;
  /// The value at `u` in 0..1 of the way from min to max.
  float at(float u) const { return lerp(min, max, u); }
};

/// `count` particles at once when the loop's clock passes `time` seconds.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct ParticleSettings {
  float rate = 10;                          // particles per second, >= 0
  std::vector<ParticleBurst> bursts;        // times within 0..duration
  FloatRange lifetime{5, 5};                // seconds, > 0
  FloatRange startSpeed{5, 5};              // world units per second
  float direction = 90;                     // degrees counter-clockwise from +x
  float spread = 0;                         // degrees, full width of the cone around direction
  FloatRange startSize{1, 1};               // world units, >= 0
  Curve sizeOverLife = Curve::constant(1);  // factor on the start size over age 0..1
  Gradient colorOverLife;                   // colour over age 0..1
  Vec2 gravity;                             // world units per second squared
  float duration = 5;                       // seconds of one loop, > 0
  bool looping = true;                      // otherwise emission ends after one loop
  int maxParticles = 1000;                  // live particles beyond this are not emitted

  /// The first setting out of its range, as "field: what was expected", or empty when all fit.
  std::string problem() const;

  /// Reads an object whose fields are named as above; left-out fields keep their defaults.
  /// Ranges are a number or [min, max]; bursts are [[time, count], ...]; gravity is [x, y];
  /// the curve and gradient take their own JSON shapes. On failure returns nothing and sets
  /// `error` to the place and what was expected, e.g. "bursts[1]: expected [time, count]".
  static std::optional<ParticleSettings> fromJson(const nlohmann::json& json, std::string& error);
};

}  // namespace eng
