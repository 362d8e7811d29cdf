// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/shooting_star_move.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

void shootingStarMove::describe(eng::Schema<shootingStarMove>& s) {
  s.field("recT", &shootingStarMove::recT)
      .field("fromDegZ", &shootingStarMove::fromDegZ)
      .field("toDegZ", &shootingStarMove::toDegZ)
      .field("timeMove", &shootingStarMove::timeMove)
      .field("timeWait", &shootingStarMove::timeWait)
      .field("startOnSceneStart", &shootingStarMove::startOnSceneStart);
  s.message("dispStart", &shootingStarMove::dispStart);
}
PLOMET_COMPONENT(shootingStarMove);

void shootingStarMove::start() {
  if (startOnSceneStart) dispStart();
}

// May be called in mid-swing: everything restarts from fromDegZ. The angles are read here only, so
// changing them later has no effect until the next call.
void shootingStarMove::dispStart() {
  status = kSwingIn;
  tm = 0;
  q1 = eng::Quat::fromEulerDegrees({0, 0, fromDegZ});
  // Rest is the identity rotation, the arm at zero degrees.
  q2 = eng::Quat{};
  q3 = eng::Quat::fromEulerDegrees({0, 0, toDegZ});
  if (recT) recT->setLocalRotation(q1);
}

void shootingStarMove::update() {
  const float dt = eng::gameTime().deltaTime;
  auto swing = [&](eng::Quat from, eng::Quat to, int next) {
    // tm is the finished share of the phase, not seconds: with timeMove 2, a frame of 0.5 s adds
    // 0.25, so four frames complete it. A time of zero or less finishes in one frame.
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
      // q3 stays for this frame; the next swing starts from q1, which makes the jump back.
      swing(q2, q3, kSwingIn);
      break;
    default:
      break;
  }
}
