// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/chestnut_planet.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/hidden_part.h"

void ChestnutPlanet::describe(eng::Schema<ChestnutPlanet>& s) {
  describeBase(s);
  s.field("recT1", &ChestnutPlanet::recT1).field("recT2", &ChestnutPlanet::recT2);
}
PLOMET_COMPONENT(ChestnutPlanet);

void ChestnutPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  myInit();
}

void ChestnutPlanet::myInit() {
  img1 = recT1 ? recT1->getComponent<eng::Image>() : nullptr;
  img2 = recT2 ? recT2->getComponent<eng::Image>() : nullptr;
  if (recT2) recT2->setActive(false);
}

void ChestnutPlanet::revealStep(float dt) {
  if (rc.tmode == HiddenPart::kReveal) {
    if (scrInfo) scrInfo->PlayOneShot(soundNo, HiddenPart::kRevealSound);
    rc.tm = 0;
    rc.tmEnd = kRevealEnd;
    rc.utmp = RoundReactions::kSpinSpeed * randomSign();
    if (img2) img2->color = {0, 0, 0, 0};
    if (recT2) recT2->setActive(true);
    rc.tmode = HiddenPart::kReveal + 1;
    return;
  }
  rc.tm += dt / kRevealUnit;
  const float w = rc.utmp * (1 - clamp01(std::sin(std::numbers::pi_v<float> / 2 * rc.tm / kRevealEnd)));
  node()->setLocalEulerAngles({0, 0, node()->localEulerAngles().z + w * dt});
  const float v = 1 - clamp01(rc.tm / kRevealEnd);
  if (img1) img1->color = {v, v, v, v};
  if (img2) img2->color = {1 - v, 1 - v, 1 - v, 1 - v};
  if (rc.tm >= rc.tmEnd) rc.tmode = 0;
}
