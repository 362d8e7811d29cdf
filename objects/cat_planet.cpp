// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/cat_planet.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "objects/hidden_part.h"

void CatPlanet::describe(eng::Schema<CatPlanet>& s) {
  describeBase(s);
  s.field("recTearL", &CatPlanet::recTearL)
      .field("recTearR", &CatPlanet::recTearR)
      .field("isOnlyR", &CatPlanet::isOnlyR)
      .field("isNoEarTwitch", &CatPlanet::isNoEarTwitch)
      .message("pleaseDispEar", &CatPlanet::pleaseDispEar);
}
PLOMET_COMPONENT(CatPlanet);

void CatPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  myInit();
}

void CatPlanet::myInit() {
  if (recTearR) {
    posR = recTearR->anchoredPosition();
    recTearR->setAnchoredPosition({0, 0});
  }
  if (!isOnlyR && recTearL) {
    posL = recTearL->anchoredPosition();
    recTearL->setAnchoredPosition({0, 0});
  }
}

void CatPlanet::pleaseDispEar() {
  if (recTearR) recTearR->setAnchoredPosition(posR);
  if (!isOnlyR && recTearL) recTearL->setAnchoredPosition(posL);
  isEarDisp = true;
}

void CatPlanet::revealStep(float dt) {
  float& tm = rc.tm;
  switch (rc.tmode) {
    case 100:
      if (scrInfo) scrInfo->PlayOneShot(soundNo, HiddenPart::kRevealSound);
      tm = 0;
      rc.tmode = isOnlyR ? 102 : 101;
      break;
    case 101:
    case 102: {
      tm += dt / kEarOutTime;
      eng::Node* ear = rc.tmode == 101 ? recTearL : recTearR;
      const eng::Vec2 rest = rc.tmode == 101 ? posL : posR;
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
