// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/swinging_star.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

// Turns an arm node through an endless cycle of swing in, rest and swing out. dispStart() works
// out the three rotations and enters the cycle; update() then moves progress from 0 to 1 within
// each state and resets it at each change. The angles are read only in dispStart(), so changing
// them later needs another call.
void SwingingStar::describe(eng::Schema<SwingingStar>& s) {
  s.field("arm", &SwingingStar::arm)
      .field("fromDegZ", &SwingingStar::fromDegZ)
      .field("toDegZ", &SwingingStar::toDegZ)
      .field("swingSeconds", &SwingingStar::swingSeconds)
      .field("restSeconds", &SwingingStar::restSeconds)
      .field("startOnSceneStart", &SwingingStar::startOnSceneStart);
  s.message("dispStart", &SwingingStar::dispStart);
}
PLOMET_COMPONENT(SwingingStar);

void SwingingStar::start() {
  if (startOnSceneStart) dispStart();
}

void SwingingStar::dispStart() {
  status = kSwingIn;
  progress = 0;
  fromTurn = eng::Quat::fromEulerDegrees({0, 0, fromDegZ});
  restTurn = eng::Quat{};
  toTurn = eng::Quat::fromEulerDegrees({0, 0, toDegZ});
  if (arm) arm->setLocalRotation(fromTurn);
}

void SwingingStar::update() {
  const float deltaTime = eng::gameTime().deltaTime;
  auto swing = [&](eng::Quat from, eng::Quat to, int next) {
    // With swingSeconds 2 and a frame of 0.5, progress grows by 0.25. A duration of zero or less
    // ends the swing in one frame instead of dividing by it.
    progress += swingSeconds > 0 ? deltaTime / swingSeconds : 1;
    if (arm) arm->setLocalRotation(eng::Quat::nlerp(from, to, std::clamp(progress, 0.0f, 1.0f)));
    if (progress >= 1) {
      status = next;
      progress = 0;
    }
  };
  switch (status) {
    case kSwingIn:
      swing(fromTurn, restTurn, kRest);
      break;
    case kRest:
      progress += restSeconds > 0 ? deltaTime / restSeconds : 1;
      if (progress >= 1) {
        status = kSwingOut;
        progress = 0;
      }
      break;
    case kSwingOut:
      swing(restTurn, toTurn, kSwingIn);
      break;
    default:
      break;
  }
}
