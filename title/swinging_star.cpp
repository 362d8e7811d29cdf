// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/swinging_star.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

void SwingingStar::describe(eng::Schema<SwingingStar>& s) {
  s.field("recT", &SwingingStar::recT)
      .field("fromDegZ", &SwingingStar::fromDegZ)
      .field("toDegZ", &SwingingStar::toDegZ)
      .field("timeMove", &SwingingStar::timeMove)
      .field("timeWait", &SwingingStar::timeWait)
      .field("startOnSceneStart", &SwingingStar::startOnSceneStart);
  s.message("dispStart", &SwingingStar::dispStart);
}
PLOMET_COMPONENT(SwingingStar);

void SwingingStar::start() {
  if (startOnSceneStart) dispStart();
}

void SwingingStar::dispStart() {
  status = kSwingIn;
  tm = 0;
  q1 = eng::Quat::fromEulerDegrees({0, 0, fromDegZ});
  q2 = eng::Quat{};
  q3 = eng::Quat::fromEulerDegrees({0, 0, toDegZ});
  if (recT) recT->setLocalRotation(q1);
}

void SwingingStar::update() {
  const float dt = eng::gameTime().deltaTime;
  auto swing = [&](eng::Quat from, eng::Quat to, int next) {
    tm += timeMove > 0 ? dt / timeMove : 1;
    if (recT) recT->setLocalRotation(eng::Quat::nlerp(from, to, std::clamp(tm, 0.0f, 1.0f)));
    if (tm >= 1) {
      status = next;
      tm = 0;
    }
  };
  switch (status) {
    case kSwingIn:
      swing(q1, q2, kRest);
      break;
    case kRest:
      tm += timeWait > 0 ? dt / timeWait : 1;
      if (tm >= 1) {
        status = kSwingOut;
        tm = 0;
      }
      break;
    case kSwingOut:
      swing(q2, q3, kSwingIn);
      break;
    default:
      break;
  }
}
