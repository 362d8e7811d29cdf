// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tap_arrow.h"

#include <cmath>
#include <numbers>

void TapArrow::describe(eng::Schema<TapArrow>& s) { s.field("imgArrows", &TapArrow::imgArrows); }
PLOMET_COMPONENT(TapArrow);

void TapArrow::Init(eng::Vec2 _cnvSize) {
  cnvSize = _cnvSize;
  myRecT = node();
  myRecT->setActive(false);
  maxLen = std::sqrt((cnvSize.x / 2) * (cnvSize.x / 2) + (cnvSize.y / 2) * (cnvSize.y / 2));
  max = static_cast<int>(imgArrows.size());
  arwPer = max > 0 ? 1.0f / static_cast<float>(max) : 0;
}

void TapArrow::setPos(float scrX, float scrY, eng::Vec2 perV) {
  if (!myRecT) return;
  if (!myRecT->activeSelf()) myRecT->setActive(true);
  const float degrees = std::atan2(scrY, scrX) * 180 / std::numbers::pi_v<float>;
  myRecT->setLocalEulerAngles({0, 0, degrees});
  totalLen = eng::Vec2{perV.x * cnvSize.x / 2, perV.y * cnvSize.y / 2}.length();
  per = maxLen > 0 ? totalLen / maxLen : 0;
  perSum = 0;
  for (si = 0; si < max; ++si) {
    // The first segment shows even at the very centre, so a touch is always answered.
    if (imgArrows[si]) imgArrows[si]->setActive(si == 0 || perSum <= per);
    perSum += arwPer;
  }
}

void TapArrow::unSet() {
  if (myRecT && myRecT->activeSelf()) myRecT->setActive(false);
}
