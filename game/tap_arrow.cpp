// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tap_arrow.h"

#include <cmath>
#include <numbers>

// Turns a node towards an offset and switches on a run of segments in step with how far the
// steering reaches. Init has to run first: until it has stored the node, pointAt and hide do
// nothing.
void TapArrow::describe(eng::Schema<TapArrow>& s) { s.field("segments", &TapArrow::segments); }
PLOMET_COMPONENT(TapArrow);

void TapArrow::Init(eng::Vec2 size) {
  bodySize = size;
  arrow = node();
  arrow->setActive(false);
  maxReach = std::sqrt((bodySize.x / 2) * (bodySize.x / 2) + (bodySize.y / 2) * (bodySize.y / 2));
  const int count = static_cast<int>(segments.size());
  segmentShare = count > 0 ? 1.0f / static_cast<float>(count) : 0;
}

void TapArrow::pointAt(float offsetX, float offsetY, eng::Vec2 steer) {
  if (!arrow) return;
  if (!arrow->activeSelf()) arrow->setActive(true);
  const float degrees = std::atan2(offsetY, offsetX) * 180 / std::numbers::pi_v<float>;
  arrow->setLocalEulerAngles({0, 0, degrees});
  reach = eng::Vec2{steer.x * bodySize.x / 2, steer.y * bodySize.y / 2}.length();
  reachShare = maxReach > 0 ? reach / maxReach : 0;
  // Each segment is tested against the share that lies before it. With four segments these shares
  // are 0, 0.25, 0.5 and 0.75, so a reachShare of 0.6 shows the first three.
  shownShare = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // The first segment shows even at the very centre, so a touch is always answered.
    if (segments[i]) segments[i]->setActive(i == 0 || shownShare <= reachShare);
    shownShare += segmentShare;
  }
}

void TapArrow::hide() {
  if (arrow && arrow->activeSelf()) arrow->setActive(false);
}
