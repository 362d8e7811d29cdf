// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/watermelon_planet.h"

#include "base/easing.h"
#include "engine/runtime/runtime.h"
#include "frame/screen_info.h"
#include "objects/hidden_part.h"

// Packs the slices at the centre during setup and spreads them again when the melon is revealed.
// gatherSlices stores their resting places, which revealStep uses as targets, so setup must come
// first. The reveal runs on the state and clock in reactions and hands back state 0 when the
// slices have arrived.
void WatermelonPlanet::describe(eng::Schema<WatermelonPlanet>& s) {
  describeBase(s);
  s.field("melonBody", &WatermelonPlanet::melonBody).field("slices", &WatermelonPlanet::slices);
}
PLOMET_COMPONENT(WatermelonPlanet);

void WatermelonPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  gatherSlices();
}

void WatermelonPlanet::gatherSlices() {
  sliceRests.assign(slices.size(), {});
  for (size_t i = 0; i < slices.size(); ++i) {
    if (!slices[i]) continue;
    // Read before the slice is moved; gathering a second time would store the centre as its
    // resting place.
    sliceRests[i] = slices[i]->anchoredPosition();
    slices[i]->setAnchoredPosition({0, 0});
  }
}

void WatermelonPlanet::revealStep(float dt) {
  // The first frame only plays the sound and hides the melon, then moves the state on so that this
  // happens once.
  if (reactions.state == HiddenPart::kReveal) {
    if (screenInfo) screenInfo->playOneShot(sounds, HiddenPart::kRevealSound);
    if (melonBody) melonBody->setActive(false);
    reactions.clock = 0;
    reactions.state = HiddenPart::kReveal + 1;
    return;
  }
  reactions.clock += dt / kSpreadTime;
  for (size_t i = 0; i < slices.size(); ++i) {
    if (slices[i])
      slices[i]->setAnchoredPosition(
          Easing::easeOut(eng::Vec2{}, sliceRests[i], clamp01(reactions.clock)));
  }
  if (reactions.clock >= 1) reactions.state = 0;
}
