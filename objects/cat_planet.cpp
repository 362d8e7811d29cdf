// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/cat_planet.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "objects/hidden_part.h"

// Hides the ears at setup by moving them to position zero, then slides them out towards their
// stored rest positions. The reveal runs on the state and clock of the inherited reactions: 100
// starts it, 101 moves the left ear, 102 the right, 103 decides on the twitch and 104 plays it
// before the state returns to 0. The rest positions must be stored before either showEars or the
// reveal uses them.
void CatPlanet::describe(eng::Schema<CatPlanet>& s) {
  describeBase(s);
  s.field("leftEar", &CatPlanet::leftEar)
      .field("rightEar", &CatPlanet::rightEar)
      .field("rightEarOnly", &CatPlanet::rightEarOnly)
      .field("noEarTwitch", &CatPlanet::noEarTwitch)
      .message("showEars", &CatPlanet::showEars);
}
PLOMET_COMPONENT(CatPlanet);

void CatPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  tuckEarsIn();
}

// Each rest position is read before its ear is moved. A second call while the ears are still
// tucked in would store zero as their rest.
void CatPlanet::tuckEarsIn() {
  if (rightEar) {
    rightEarRest = rightEar->anchoredPosition();
    rightEar->setAnchoredPosition({0, 0});
  }
  if (!rightEarOnly && leftEar) {
    leftEarRest = leftEar->anchoredPosition();
    leftEar->setAnchoredPosition({0, 0});
  }
}

void CatPlanet::showEars() {
  if (rightEar) rightEar->setAnchoredPosition(rightEarRest);
  if (!rightEarOnly && leftEar) leftEar->setAnchoredPosition(leftEarRest);
  partShown = true;
}

void CatPlanet::revealStep(float dt) {
  float& clock = reactions.clock;
  switch (reactions.state) {
    case 100:
      if (screenInfo) screenInfo->playOneShot(sounds, HiddenPart::kRevealSound);
      clock = 0;
      reactions.state = rightEarOnly ? 102 : 101;
      break;
    case 101:
    case 102: {
      clock += dt / kEarOutTime;
      eng::Node* ear = reactions.state == 101 ? leftEar : rightEar;
      const eng::Vec2 rest = reactions.state == 101 ? leftEarRest : rightEarRest;
      // Scaling the rest position gives a straight slide: for a rest of (30, 40), clock 0.5 puts
      // the ear at (15, 20).
      if (ear) ear->setAnchoredPosition(rest * clamp01(clock));
      if (clock >= 1) {
        clock = 0;
        ++reactions.state;
      }
      break;
    }
    case 103:
      clock = 0;
      reactions.state = noEarTwitch ? 0 : 104;
      break;
    default: {
      clock += dt / kTwitchTime;
      // The absolute value turns one sine period into two swings the same way: 20 degrees at clock
      // 0.25 and again at 0.75, with 0 between them.
      const float a = std::abs(kTwitchAngle * std::sin(2 * std::numbers::pi_v<float> * clock));
      if (!rightEarOnly && leftEar) leftEar->setLocalEulerAngles({0, 0, a});
      if (rightEar) rightEar->setLocalEulerAngles({0, 0, -a});
      if (clock >= 1) {
        clock = 0;
        reactions.state = 0;
      }
      break;
    }
  }
}
