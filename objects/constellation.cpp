// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/constellation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"

namespace {

// Animates stars through a list of entries, one for each star and kind of motion. Touches and
// rocket hits add an entry or rewind the existing one, and the frame step advances the entries and
// drops those that have ended or lost their star. A star may hold a twinkle and a tumble at once.
// Both set its scale, and as entries are stepped from last to first, the one added earlier decides
// the result.
constexpr eng::Vec3 kOne{1, 1, 1};

/// Star-name prefixes in the order of the local sound they play.
constexpr std::array<std::string_view, 3> kSoundPrefixes{"StarL", "StarM", "StarS"};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

/// Full turns about one axis for a tumble: 0, 1 or 2.
float randomTurns() {
  std::uniform_int_distribution<int> turns(0, 2);
  return 360.0f * static_cast<float>(turns(eng::runtime().random));
}

}  // namespace

int Constellation::soundIndexOf(std::string_view starName) {
  for (std::size_t k = 0; k < kSoundPrefixes.size(); ++k) {
    // A name shorter than the prefix yields a shorter piece, which cannot match. "StarM2" matches
    // the second prefix and gives 1.
    if (starName.substr(0, kSoundPrefixes[k].size()) == kSoundPrefixes[k]) return static_cast<int>(k);
  }
  return -1;
}

Constellation::StarAnimation* Constellation::findEntry(const eng::Collider& c, bool tumbling) {
  const std::uint64_t id = c.node()->id();
  for (StarAnimation& e : animations) {
    if (e.id == id && e.tumbling == tumbling) return &e;
  }
  return nullptr;
}

// The returned pointer refers into the vector, so it holds only until an entry is added or erased.
Constellation::StarAnimation* Constellation::restartOrAdd(eng::Collider* c, bool tumbling) {
  if (!c || !c->node()) return nullptr;
  if (StarAnimation* e = findEntry(*c, tumbling)) {
    e->clock = 0;
    return e;
  }
  StarAnimation& e = animations.emplace_back();
  e.id = c->node()->id();
  e.star = c->node();
  e.tumbling = tumbling;
  return &e;
}

void Constellation::touch(eng::Collider* c) {
  if (restartOrAdd(c, false) && screenInfo) screenInfo->playOneShot(sounds, kSoundTwinkle);
}

void Constellation::hitByRocket(eng::Collider* c, eng::Vec2, float) {
  const std::size_t before = animations.size();
  StarAnimation* e = restartOrAdd(c, true);
  if (!e) return;
  // The list grows only when a new entry was made, so a restarted tumble keeps the turns it first
  // drew.
  if (animations.size() > before) e->tumbleTurns = {randomTurns(), randomTurns(), randomTurns()};
  playSound(c->node()->name());
}

void Constellation::playSound(std::string_view n) {
  const int k = soundIndexOf(n);
  if (k >= 0 && screenInfo) screenInfo->playOneShot(sounds, k);
}

bool Constellation::stepEntry(StarAnimation& e, eng::Node& star, float dt) const {
  e.clock += dt;
  if (e.tumbling) {
    // Half a sine wave: with a tumbleTime of 2 it peaks at 1 s and is back at 0 by 2 s. The clamp
    // cuts the negative values past the end, so the star finishes at scale 1.
    const float s = clamp01(std::sin(std::numbers::pi_v<float> * e.clock / tumbleTime));
    star.setLocalScale(kOne + (peakScale - kOne) * s);
    star.setLocalEulerAngles(e.tumbleTurns * clamp01(e.clock / tumbleTime));
    if (e.clock < tumbleTime) return true;
    // Whole turns end where they began, so this snap to no rotation is not visible.
    star.setLocalRotation(eng::Quat{});
    return false;
  }
  if (e.clock <= swellTime) {
    star.setLocalScale(kOne + (peakScale - kOne) * clamp01(e.clock / swellTime));
  } else {
    // With the default times the shrink lasts from 0.166 s to 1.832 s; halfway, at about 1 s, the
    // scale is 2.
    star.setLocalScale(peakScale +
                       (kOne - peakScale) * clamp01((e.clock - swellTime) / shrinkTime));
  }
  return e.clock < swellTime + shrinkTime;
}

void Constellation::frameStep() {
  if (!running) return;
  const float dt = eng::gameTime().deltaTime;
  // From the last entry to the first, so removing one never skips another.
  for (int i = static_cast<int>(animations.size()) - 1; i >= 0; --i) {
    StarAnimation& e = animations[static_cast<std::size_t>(i)];
    eng::Node* star = e.star.get();
    // The null test comes first, so a star that has gone is never stepped.
    if (!star || !stepEntry(e, *star, dt)) animations.erase(animations.begin() + i);
  }
}

PLOMET_COMPONENT(Constellation);
