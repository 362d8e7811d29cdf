// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_cat.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "objects/hidden_part.h"

// Tucks the ears in at (0, 0) during Init, slides them out on the first touch and twitches them
// once before the ordinary reactions take over. The base class calls revealStep each frame, and
// rc.tmode and rc.tm carry the progress between calls.
void obj_circle_cat::describe(eng::Schema<obj_circle_cat>& s) {
  describeBase(s);
  s.field("recTearL", &obj_circle_cat::recTearL)
      .field("recTearR", &obj_circle_cat::recTearR)
      .field("isOnlyR", &obj_circle_cat::isOnlyR)
      .field("isNoEarTwitch", &obj_circle_cat::isNoEarTwitch)
      .message("pleaseDispEar", &obj_circle_cat::pleaseDispEar);
}
PLOMET_COMPONENT(obj_circle_cat);

void obj_circle_cat::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  myInit();
}

void obj_circle_cat::myInit() {
  if (recTearR) {
    // The rest position must be read before the ear is moved; running this again on a tucked ear
    // would store (0, 0).
    posR = recTearR->anchoredPosition();
    recTearR->setAnchoredPosition({0, 0});
  }
  if (!isOnlyR && recTearL) {
    posL = recTearL->anchoredPosition();
    recTearL->setAnchoredPosition({0, 0});
  }
}

void obj_circle_cat::pleaseDispEar() {
  if (recTearR) recTearR->setAnchoredPosition(posR);
  if (!isOnlyR && recTearL) recTearL->setAnchoredPosition(posL);
  // Marks the ears as shown, so the next touch starts a reaction instead of the reveal.
  isEarDisp = true;
}

void obj_circle_cat::revealStep(float dt) {
  float& tm = rc.tm;
  switch (rc.tmode) {
    case 100:
      if (scrInfo) scrInfo->PlayOneShot(soundNo, hiddenPart::kRevealSound);
      tm = 0;
      // Starting at 102 skips the left ear.
      rc.tmode = isOnlyR ? 102 : 101;
      break;
    case 101:
    case 102: {
      tm += dt / kEarOutTime;
      eng::Node* ear = rc.tmode == 101 ? recTearL : recTearR;
      const eng::Vec2 rest = rc.tmode == 101 ? posL : posR;
      // Halfway, an ear resting at (30, 40) is at (15, 20); the clamp lands it exactly on its rest
      // position.
      if (ear) ear->setAnchoredPosition(rest * clamp01(tm));
      if (tm >= 1) {
        tm = 0;
        ++rc.tmode;
      }
      break;
    }
    case 103:
      tm = 0;
      rc.tmode = isNoEarTwitch ? 0 : 104;
      break;
    default: {
      tm += dt / kTwitchTime;
      // The absolute value turns one sine period into two outward twitches, peaking at tm 0.25 and
      // 0.75, with the ears turning in opposite directions.
      const float a = std::abs(kTwitchAngle * std::sin(2 * std::numbers::pi_v<float> * tm));
      if (!isOnlyR && recTearL) recTearL->setLocalEulerAngles({0, 0, a});
      if (recTearR) recTearR->setLocalEulerAngles({0, 0, -a});
      if (tm >= 1) {
        tm = 0;
        rc.tmode = 0;
      }
      break;
    }
  }
}
