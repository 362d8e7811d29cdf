// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/watermelon_planet.h"

#include "base/easing.h"
#include "engine/runtime/runtime.h"
#include "frame/screen_info.h"
#include "objects/hidden_part.h"

void WatermelonPlanet::describe(eng::Schema<WatermelonPlanet>& s) {
  describeBase(s);
  s.field("imgSuicaBody", &WatermelonPlanet::imgSuicaBody).field("recSuicaChilds", &WatermelonPlanet::recSuicaChilds);
}
PLOMET_COMPONENT(WatermelonPlanet);

void WatermelonPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  myInit();
}

void WatermelonPlanet::myInit() {
  posSCs.assign(recSuicaChilds.size(), {});
  for (size_t sci = 0; sci < recSuicaChilds.size(); ++sci) {
    if (!recSuicaChilds[sci]) continue;
    posSCs[sci] = recSuicaChilds[sci]->anchoredPosition();
    recSuicaChilds[sci]->setAnchoredPosition({0, 0});
  }
}

void WatermelonPlanet::revealStep(float dt) {
  if (rc.tmode == HiddenPart::kReveal) {
    if (scrInfo) scrInfo->PlayOneShot(soundNo, HiddenPart::kRevealSound);
    if (imgSuicaBody) imgSuicaBody->setActive(false);
    rc.tm = 0;
    rc.tmode = HiddenPart::kReveal + 1;
    return;
  }
  rc.tm += dt / kSpreadTime;
  for (size_t sci = 0; sci < recSuicaChilds.size(); ++sci) {
    if (recSuicaChilds[sci]) recSuicaChilds[sci]->setAnchoredPosition(Easing::easeOut(eng::Vec2{}, posSCs[sci], clamp01(rc.tm)));
  }
  if (rc.tm >= 1) rc.tmode = 0;
}
