// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/snowman_planet.h"

#include "engine/runtime/runtime.h"
#include "objects/hidden_part.h"

void SnowmanPlanet::describe(eng::Schema<SnowmanPlanet>& s) {
  describeBase(s);
  s.field("recH", &SnowmanPlanet::recH);
}
PLOMET_COMPONENT(SnowmanPlanet);

void SnowmanPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  myInit();
}

void SnowmanPlanet::myInit() {
  if (!recH) return;
  posH = recH->anchoredPosition();
  recH->setAnchoredPosition({0, 0});
}

void SnowmanPlanet::revealStep(float dt) {
  if (rc.tmode == HiddenPart::kReveal) {
    if (scrInfo) scrInfo->PlayOneShot(soundNo, HiddenPart::kRevealSound);
    rc.tm = 0;
    rc.tmode = HiddenPart::kReveal + 1;
    return;
  }
  rc.tm += dt / kRiseTime;
  if (recH) recH->setAnchoredPosition(posH * clamp01(rc.tm));
  if (rc.tm < 1) return;
  if (recH) recH->setAsLastSibling();  // the risen head is drawn in front of the body
  rc.tmode = 0;
}
