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
constexpr float kPi = std::numbers::pi_v<float>;
}

float randomSign() {
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  return u(eng::runtime().random) >= 0.5f ? -1.0f : 1.0f;
}

void RoundReactions::touch(eng::Node* rect) {
  const std::int32_t r = tmodeBk >= kJelly ? kPulse : tmodeBk + 1;
  tmodeBk = r;
  tmode = r;
  rect->setLocalScale({1, 1, 1});
}

bool RoundReactions::objHit(eng::Node* rect) {
  if (tmode != 0) return false;
  tmodeBk = kForcePulse;
  touch(rect);
  return true;
}

bool RoundReactions::owns() const {
  return (tmode >= kPulse && tmode <= kJelly) || (tmode % 10 == 1 && tmode >= 11 && tmode <= 41);
}

void RoundReactions::step(SpaceObject& ob, eng::Node* rect, float dt, bool withSound) {
  if (!owns()) return;
  if (tmode <= kJelly) {
    tm = 0;
    switch (tmode) {
      case kPulse: tmEnd = kPulseEnd; uinterval = kPulsePeriod; break;
      case kSpin: tmEnd = kSpinEnd; utmp = kSpinSpeed * randomSign(); break;
      case kWobble:
        tmEnd = kWobbleEnd;
        uinterval = kWobblePeriod;
        utmp = kWobbleAngle * randomSign();
        uZ = rect->localEulerAngles().z;
        break;
      default: tmEnd = kJellyEnd; uinterval = kJellyPeriod; break;
    }
    if (withSound && ob.scrInfo) ob.scrInfo->PlayOneShot(ob.soundNo, tmode - 1);
    tmode = tmode * kRunOffset + 1;
    return;
  }
  tm += dt;
  switch (tmode / kRunOffset) {
    case kPulse: {
      const float u = 2 - kDecay * tm / kPulseEnd;
      const float f = std::min(1.0f, std::abs(std::sin(kPi * tm / uinterval)));
      uval = 1 + (u - 1) * f;
      rect->setLocalScale({uval, uval, uval});
      break;
    }
    case kSpin: {
      uval = utmp * (1 - clamp01(std::sin(kPi / 2 * tm / kSpinEnd)));
      const float z = rect->localEulerAngles().z + uval * dt;
      rect->setLocalEulerAngles({0, 0, z});
      break;
    }
    case kWobble:
      uval = std::sin(2 * kPi * tm / uinterval) * (1 - kDecay * tm / kWobbleEnd);
      rect->setLocalEulerAngles({0, 0, uZ + utmp * uval});
      break;
    default: {
      uval = kJellyAmount * std::sin(2 * kPi * tm / uinterval) * (1 - kDecay * tm / kJellyEnd);
      uV3 = {1 + uval, 1 - uval, 1};
      rect->setLocalScale(uV3);
      break;
    }
  }
  if (tm >= tmEnd) tmode = 0;
}
