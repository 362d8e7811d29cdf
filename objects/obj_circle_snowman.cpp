// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_circle_snowman.h"

#include "engine/runtime/runtime.h"
#include "objects/hidden_part.h"

// Slides one child node from its anchor origin out to its template position. Init stores that
// position and tucks the node away; revealStep plays the sound on its first call and moves the
// node on later ones.
void obj_circle_snowman::describe(eng::Schema<obj_circle_snowman>& s) {
  describeBase(s);
  s.field("recH", &obj_circle_snowman::recH);
}
PLOMET_COMPONENT(obj_circle_snowman);

void obj_circle_snowman::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  myInit();
}

void obj_circle_snowman::myInit() {
  if (!recH) return;
  // Must be read before the next line overwrites it, or the head would have nowhere to rise to.
  posH = recH->anchoredPosition();
  recH->setAnchoredPosition({0, 0});
}

void obj_circle_snowman::revealStep(float dt) {
  if (rc.tmode == hiddenPart::kReveal) {
    if (scrInfo) scrInfo->PlayOneShot(soundNo, hiddenPart::kRevealSound);
    rc.tm = 0;
    rc.tmode = hiddenPart::kReveal + 1;
    return;
  }
  rc.tm += dt / kRiseTime;
  // After 0.75 s of the 1.5 s rise the head is halfway.
  if (recH) recH->setAnchoredPosition(posH * clamp01(rc.tm));
  if (rc.tm < 1) return;
  if (recH) recH->setAsLastSibling();  // the risen head is drawn in front of the body
  rc.tmode = 0;
}
