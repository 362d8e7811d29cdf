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
    if (starName.substr(0, kSoundPrefixes[k].size()) == kSoundPrefixes[k]) return static_cast<int>(k);
  }
  return -1;
}

Constellation::seizaInfo* Constellation::findEntry(const eng::Collider& c, bool isRoll) {
  const std::uint64_t id = c.node()->id();
  for (seizaInfo& e : lst) {
    if (e.id == id && e.isRoll == isRoll) return &e;
  }
  return nullptr;
}

Constellation::seizaInfo* Constellation::restartOrAdd(eng::Collider* c, bool isRoll) {
  if (!c || !c->node()) return nullptr;
  if (seizaInfo* e = findEntry(*c, isRoll)) {
    e->tm = 0;
    return e;
  }
  seizaInfo& e = lst.emplace_back();
  e.id = c->node()->id();
  e.recT = c->node();
  e.isRoll = isRoll;
  return &e;
}

void Constellation::touch(eng::Collider* c) { restartOrAdd(c, false); }

void Constellation::objHit(eng::Collider* c, eng::Vec2, float) {
  const std::size_t before = lst.size();
  seizaInfo* e = restartOrAdd(c, true);
  if (!e) return;
  if (lst.size() > before) e->rollV3 = {randomTurns(), randomTurns(), randomTurns()};
  playSound(c->node()->name());
}

void Constellation::playSound(std::string_view n) {
  const int k = soundIndexOf(n);
  if (k >= 0 && scrInfo) scrInfo->PlayOneShot(soundNo, k);
}

bool Constellation::stepEntry(seizaInfo& e, eng::Node& star, float dt) const {
  e.tm += dt;
  if (e.isRoll) {
    const float s = clamp01(std::sin(std::numbers::pi_v<float> * e.tm / uintervalR));
    star.setLocalScale(kOne + (uV3 - kOne) * s);
    star.setLocalEulerAngles(e.rollV3 * clamp01(e.tm / uintervalR));
    if (e.tm < uintervalR) return true;
    star.setLocalRotation(eng::Quat{});
    return false;
  }
  if (e.tm <= uinterval1) {
    star.setLocalScale(kOne + (uV3 - kOne) * clamp01(e.tm / uinterval1));
  } else {
    star.setLocalScale(uV3 + (kOne - uV3) * clamp01((e.tm - uinterval1) / uinterval2));
  }
  return e.tm < uinterval1 + uinterval2;
}

void Constellation::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  // From the last entry to the first, so removing one never skips another.
  for (ui = static_cast<int>(lst.size()) - 1; ui >= 0; --ui) {
    seizaInfo& e = lst[static_cast<std::size_t>(ui)];
    eng::Node* star = e.recT.get();
    if (!star || !stepEntry(e, *star, dt)) lst.erase(lst.begin() + ui);
  }
}

PLOMET_COMPONENT(Constellation);
