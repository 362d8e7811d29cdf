// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/particles/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::mt19937 random)
    : settings_(std::move(settings)), random_(random), rate_(settings_.rate) {
  std::string problem = settings_.problem();
  usable_ = problem.empty();
  if (!usable_) logError("particles: ", problem, "; this emitter stays empty");
}

void ParticleSimulation::play() {
  if (emitting_ || !usable_) return;
  emitting_ = true;
  loopTime_ = 0;
  owed_ = 0;
  emitterKnown_ = false;  // wherever the emitter went meanwhile, nothing was emitted on the way
}

void ParticleSimulation::stop() { emitting_ = false; }

void ParticleSimulation::clear() { particles_.clear(); }

void ParticleSimulation::restart() {
  clear();
  stop();
  play();
}

void ParticleSimulation::setRate(float perSecond) {
  rate_ = std::isfinite(perSecond) ? std::max(perSecond, 0.0f) : 0.0f;
}

void ParticleSimulation::update(float dt, Vec2 emitterWorldPosition) {
  emitterFrom_ = emitterKnown_ ? emitterTo_ : emitterWorldPosition;
  emitterTo_ = emitterWorldPosition;
  emitterKnown_ = true;
  if (!std::isfinite(dt) || dt <= 0) return;

  std::erase_if(particles_, [dt](const Particle& p) { return p.age + dt >= p.lifetime; });
  Vec2 g = settings_.gravity;
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt + g * (0.5f * dt * dt);
    p.velocity += g * dt;
    refreshLook(p);
  }

  // Run the step loop by loop, so bursts fire once per loop even in a long step.
  float done = 0;
  while (emitting_ && done < dt) {
    float length = std::min(dt - done, settings_.duration - loopTime_);
    emitDuring(done, length, dt);
    done += length;
    loopTime_ += length;
    if (loopTime_ >= settings_.duration) {
      loopTime_ = 0;
      if (!settings_.looping) emitting_ = false;
    }
  }
}

void ParticleSimulation::emitDuring(float from, float length, float dt) {
  float loopStart = loopTime_;
  auto room = [this] { return std::max<long long>(settings_.maxParticles - std::ssize(particles_), 0); };
  for (const ParticleBurst& burst : settings_.bursts) {
    if (burst.time < loopStart || burst.time >= loopStart + length) continue;
    // Only as many as there is room for: a burst of millions would otherwise stall the frame.
    const long long count = std::min<long long>(burst.count, room());
    for (long long i = 0; i < count; ++i) emit(from + burst.time - loopStart, dt);
  }
  if (rate_ <= 0) return;
  // The k-th particle is due when the owed fraction reaches k. Those beyond the room are
  // dropped, and the count is capped before it becomes an integer, which a huge rate overflows.
  float owedAtEnd = owed_ + rate_ * length;
  const float whole = std::floor(owedAtEnd);
  const long long free = room();
  const long long due = whole < static_cast<float>(free) ? static_cast<long long>(whole) : free;
  for (long long k = 1; k <= due; ++k) emit(from + (k - owed_) / rate_, dt);
  owed_ = owedAtEnd - whole;
}

void ParticleSimulation::emit(float atInStep, float dt) {
  if (std::ssize(particles_) >= settings_.maxParticles) return;
  Particle p;
  p.lifetime = settings_.lifetime.at(uniform01());
  float speed = settings_.startSpeed.at(uniform01());
  p.startSize = settings_.startSize.at(uniform01());
  float degrees = settings_.direction + (uniform01() - 0.5f) * settings_.spread;
  p.age = std::clamp(dt - atInStep, 0.0f, dt);
  if (p.age >= p.lifetime) return;
  float radians = degrees * kDegToRad;
  Vec2 start = lerp(emitterFrom_, emitterTo_, std::clamp(atInStep / dt, 0.0f, 1.0f));
  Vec2 launch = Vec2{std::cos(radians), std::sin(radians)} * speed;
  Vec2 g = settings_.gravity;
  p.position = start + launch * p.age + g * (0.5f * p.age * p.age);
  p.velocity = launch + g * p.age;
  refreshLook(p);
  particles_.push_back(p);
}

void ParticleSimulation::refreshLook(Particle& p) const {
  float life = p.lifeFraction();
  p.size = p.startSize * settings_.sizeOverLife(life);
  p.color = settings_.colorOverLife.evaluate(life);
}

float ParticleSimulation::uniform01() {
  // 24 random bits: every float in [0, 1) this gives is exact, and the mapping is the same on
  // every standard library, unlike std::uniform_real_distribution.
  return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace eng
