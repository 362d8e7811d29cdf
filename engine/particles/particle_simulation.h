// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moving half of a particle emitter: emission by rate and bursts, and each particle's flight,
// size and colour over its life. Drawing is someone else's job; this only keeps the numbers.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/particle_settings.h"

namespace eng {

/// One live particle, in world units.
struct Particle {
  Vec2 position;
  Vec2 velocity;  // world units per second
  float age = 0;  // seconds since it was emitted
  float lifetime = 1;
  float startSize = 1;
  float size = 1;  // startSize times the size curve at the particle's age
  Color color;
  /// Share of the life gone by, 0..1.
  float lifeFraction() const { return age / lifetime; }
};

class ParticleSimulation {
 public:
  /// Starts stopped. `random` is seeded by the caller, so the same seed gives the same particles.
  /// Settings with a problem() are logged and emit nothing.
  ParticleSimulation(ParticleSettings settings, std::mt19937 random);

  /// Starts emitting at the beginning of a loop; does nothing while already emitting.
  void play();
  /// Stops emitting; the live particles finish their lives.
  void stop();
  /// Removes every live particle at once; emission goes on if it was on.
  void clear();
  /// Clears and plays from the beginning of a loop.
  void restart();

  /// Particles per second from now on; the fraction already owed carries over, so a change of
  /// rate never makes a burst. Negative and non-finite rates count as zero.
  void setRate(float perSecond);
  float rate() const { return rate_; }

  /// Advances by `dt` seconds with the emitter now at `emitterWorldPosition`. Particles emitted
  /// during the step start along the way from the previous position, aged to the step's end.
  void update(float dt, Vec2 emitterWorldPosition);

  bool isEmitting() const { return emitting_; }
  /// Emitting, or still showing particles.
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  const ParticleSettings& settings() const { return settings_; }

 private:
  float uniform01();
  void emitDuring(float from, float length, float dt);
  void emit(float atInStep, float dt);
  void refreshLook(Particle& particle) const;

  ParticleSettings settings_;
  std::mt19937 random_;
  bool usable_;
  bool emitting_ = false;
  float rate_;
  float loopTime_ = 0;  // seconds into the current loop
  float owed_ = 0;      // fraction of a particle the rate has earned but not yet emitted
  Vec2 emitterFrom_;    // emitter at the start of the step being run
  Vec2 emitterTo_;
  bool emitterKnown_ = false;
  std::vector<Particle> particles_;
};

}  // namespace eng
