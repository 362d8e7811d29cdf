// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/snowman_planet.h"

#include "engine/runtime/runtime.h"
#include "objects/hidden_part.h"

// Records the head's template position at setup, parks the head at (0, 0), and on the reveal moves
// it back out over kRiseTime seconds.
void SnowmanPlanet::describe(eng::Schema<SnowmanPlanet>& s) {
  describeBase(s);
  s.field("head", &SnowmanPlanet::head);
}
PLOMET_COMPONENT(SnowmanPlanet);

void SnowmanPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  hideHead();
}

void SnowmanPlanet::hideHead() {
  if (!head) return;
  // Must be read before the next line zeroes the position, since the rise scales this value.
  headRest = head->anchoredPosition();
  head->setAnchoredPosition({0, 0});
}

void SnowmanPlanet::revealStep(float dt) {
  if (reactions.state == HiddenPart::kReveal) {
    if (screenInfo) screenInfo->playOneShot(sounds, HiddenPart::kRevealSound);
    reactions.clock = 0;
    reactions.state = HiddenPart::kReveal + 1;
    return;
  }
  reactions.clock += dt / kRiseTime;
  // After 0.75 s the clock is 0.5 and the head is halfway out; the clamp stops a long last frame
  // from overshooting.
  if (head) head->setAnchoredPosition(headRest * clamp01(reactions.clock));
  if (reactions.clock < 1) return;
  if (head) head->setAsLastSibling();  // the risen head is drawn in front of the body
  reactions.state = 0;
}
