// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/round_reactions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "objects/space_object.h"

namespace {
// Runs the touch reactions as a small state machine on a node's scale and z angle. touch stores a
// chosen reaction, the next step call sets up its timing, plays its sound and marks it as running,
// and later calls move the node until the clock reaches clockEnd and state returns to 0.
constexpr float kPi = std::numbers::pi_v<float>;
}

float randomSign() {
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  return u(eng::runtime().random) >= 0.5f ? -1.0f : 1.0f;
}

void RoundReactions::touch(eng::Node* rect) {
  // After reaction 2 comes 3; after 4, or after the forced value 999, comes 1 again.
  const std::int32_t r = lastReaction >= kJelly ? kPulse : lastReaction + 1;
  lastReaction = r;
  state = r;
  // A touch may interrupt a pulse or jelly halfway, which would leave the node stretched. The
  // angle is not reset.
  rect->setLocalScale({1, 1, 1});
}

bool RoundReactions::hitByRocket(eng::Node* rect) {
  if (state != 0) return false;
  lastReaction = kForcePulse;
  touch(rect);
  return true;
}

bool RoundReactions::owns() const {
  // Running states end in 1, so 21 is accepted while 20 and 22 are not.
  return (state >= kPulse && state <= kJelly) || (state % 10 == 1 && state >= 11 && state <= 41);
}

void RoundReactions::step(SpaceObject& object, eng::Node* rect, float dt, int firstSound) {
  if (!owns()) return;
  if (state <= kJelly) {
    clock = 0;
    switch (state) {
      case kPulse:
        clockEnd = kPulseEnd;
        period = kPulsePeriod;
        break;
      case kSpin:
        clockEnd = kSpinEnd;
        swing = kSpinSpeed * randomSign();
        break;
      case kWobble:
        clockEnd = kWobbleEnd;
        period = kWobblePeriod;
        swing = kWobbleAngle * randomSign();
        wobbleStart = rect->localEulerAngles().z;
        break;
      default:
        clockEnd = kJellyEnd;
        period = kJellyPeriod;
        break;
    }
    if (object.screenInfo)
      object.screenInfo->playOneShot(object.sounds, firstSound + state - kPulse);
    // Wobble, 3, becomes 31. The motion itself starts with the next call, with clock still at 0.
    state = state * kRunOffset + 1;
    return;
  }
  clock += dt;
  switch (state / kRunOffset) {
    case kPulse: {
      // The height of the beats falls from 2 to 1.1. At 0.25 s u is 1.85 and the sine is at its
      // peak, so the scale is 1.85.
      const float u = 2 - kDecay * clock / kPulseEnd;
      const float f = std::min(1.0f, std::abs(std::sin(kPi * clock / period)));
      factor = 1 + (u - 1) * f;
      rect->setLocalScale({factor, factor, factor});
      break;
    }
    case kSpin: {
      // The speed fades to zero along a quarter sine: after 1 of 3 seconds half of it is left, 720
      // degrees per second.
      factor = swing * (1 - clamp01(std::sin(kPi / 2 * clock / kSpinEnd)));
      const float z = rect->localEulerAngles().z + factor * dt;
      rect->setLocalEulerAngles({0, 0, z});
      break;
    }
    case kWobble:
      // The end time holds five whole periods, so the swing finishes close to wobbleStart.
      factor = std::sin(2 * kPi * clock / period) * (1 - kDecay * clock / kWobbleEnd);
      rect->setLocalEulerAngles({0, 0, wobbleStart + swing * factor});
      break;
    default: {
      factor = kJellyAmount * std::sin(2 * kPi * clock / period) * (1 - kDecay * clock / kJellyEnd);
      jellyScale = {1 + factor, 1 - factor, 1};
      rect->setLocalScale(jellyScale);
      break;
    }
  }
  if (clock >= clockEnd) state = 0;
}
