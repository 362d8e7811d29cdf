// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four reactions that round bodies share: pulse, spin, wobble and jelly. A touch picks the
// next one in that order; the per-frame step starts it on the next frame and plays it out.

#include <cstdint>

#include "engine/core/math.h"

class SpaceObject;
namespace eng {
class Node;
}

struct RoundReactions {
  /// Reaction numbers (chosen for one frame) and their running states.
  static constexpr std::int32_t kPulse = 1, kSpin = 2, kWobble = 3, kJelly = 4;
  static constexpr std::int32_t kRunOffset = 10;  // running state = reaction × 10 + 1
  /// lastReaction value that makes the next choice a pulse.
  static constexpr std::int32_t kForcePulse = 999;

  static constexpr float kPulseEnd = 1.5f, kPulsePeriod = 0.5f;
  static constexpr float kSpinEnd = 3.0f, kSpinSpeed = 1440.0f;  // degrees per second
  static constexpr float kWobbleEnd = 1.665f, kWobblePeriod = 0.333f, kWobbleAngle = 120.0f;
  static constexpr float kJellyEnd = 1.998f, kJellyPeriod = 0.666f, kJellyAmount = 0.666f;
  /// Share of the swing that has died away when a reaction ends.
  static constexpr float kDecay = 0.9f;
  /// A planet's sound table starts with the four reactions' sounds, the pulse's first.
  static constexpr std::int32_t kPlanetFirstSound = 0;

  std::int32_t state = 0;         // 0 idle, 1…4 chosen, 11/21/31/41 running
  std::int32_t lastReaction = 0;  // the last reaction chosen
  float clock = 0;                // seconds into the running reaction
  float clockEnd = 0;
  float swing = 0;   // spin speed or wobble amplitude, sign drawn at the start
  float factor = 0;  // the current factor of the motion
  float period = 0;
  float wobbleStart = 0;  // z angle when a wobble began
  eng::Vec3 jellyScale{1, 1, 1};

  /// A touch: the next reaction after the last one (pulse after jelly), from scale 1.
  void touch(eng::Node* rect);
  /// A rocket hit: a pulse, only when idle. Returns whether it acted.
  bool hitByRocket(eng::Node* rect);
  /// One frame of the reaction on `rect`; as a reaction starts it plays its sound through
  /// `object`, the pulse's being local sound `firstSound` and the others following it. Does
  /// nothing when idle or in a state it does not own.
  void step(SpaceObject& object, eng::Node* rect, float dt, int firstSound);
  /// Whether state is a chosen or running reaction of this cycle.
  bool owns() const;
};

/// +1 or -1, each half of the time, from the engine's generator.
float randomSign();
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
