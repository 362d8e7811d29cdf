// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_suica.h"

#include "app/android_info.h"
#include "engine/runtime/runtime.h"
#include "objects/hidden_part.h"

// Swaps one whole node for several pieces that move out from a common centre. Init stores each
// piece's template position and gathers the pieces at the origin; the first revealStep call hides
// the whole, and later calls spread the pieces on one shared clock.
void obj_circle_suica::describe(eng::Schema<obj_circle_suica>& s) {
  describeBase(s);
  s.field("imgSuicaBody", &obj_circle_suica::imgSuicaBody).field("recSuicaChilds", &obj_circle_suica::recSuicaChilds);
}
PLOMET_COMPONENT(obj_circle_suica);

void obj_circle_suica::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  myInit();
}

void obj_circle_suica::myInit() {
  // Null slices keep a zero entry, so both vectors stay aligned by index.
  posSCs.assign(recSuicaChilds.size(), {});
  for (size_t sci = 0; sci < recSuicaChilds.size(); ++sci) {
    if (!recSuicaChilds[sci]) continue;
    posSCs[sci] = recSuicaChilds[sci]->anchoredPosition();
    recSuicaChilds[sci]->setAnchoredPosition({0, 0});
  }
}

void obj_circle_suica::revealStep(float dt) {
  if (rc.tmode == hiddenPart::kReveal) {
    if (scrInfo) scrInfo->PlayOneShot(soundNo, hiddenPart::kRevealSound);
    // The slices are already gathered at the centre, so they take the body's place as it
    // disappears.
    if (imgSuicaBody) imgSuicaBody->setActive(false);
    rc.tm = 0;
    rc.tmode = hiddenPart::kReveal + 1;
    return;
  }
  rc.tm += dt / kSpreadTime;
  for (size_t sci = 0; sci < recSuicaChilds.size(); ++sci) {
    if (recSuicaChilds[sci]) recSuicaChilds[sci]->setAnchoredPosition(AndroidInfo::myLerp3(eng::Vec2{}, posSCs[sci], clamp01(rc.tm)));
  }
  // Clamping above has put the slices exactly at rest by the time the mode is cleared.
  if (rc.tm >= 1) rc.tmode = 0;
}
