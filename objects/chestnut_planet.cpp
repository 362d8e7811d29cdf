// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/chestnut_planet.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/hidden_part.h"

// Reveals the second look by cross-fading two images while the planet's spin dies down. Setup
// finds the images and hides the open burr. The first revealStep call then sets up the clock, the
// spin and the clear second image, and later calls advance them until the state returns to 0.
void ChestnutPlanet::describe(eng::Schema<ChestnutPlanet>& s) {
  describeBase(s);
  s.field("burr", &ChestnutPlanet::burr).field("openBurr", &ChestnutPlanet::openBurr);
}
PLOMET_COMPONENT(ChestnutPlanet);

void ChestnutPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  findImages();
}

void ChestnutPlanet::findImages() {
  burrImage = burr ? burr->getComponent<eng::Image>() : nullptr;
  openBurrImage = openBurr ? openBurr->getComponent<eng::Image>() : nullptr;
  if (openBurr) openBurr->setActive(false);
}

void ChestnutPlanet::revealStep(float dt) {
  if (reactions.state == HiddenPart::kReveal) {
    if (screenInfo) screenInfo->playOneShot(sounds, HiddenPart::kRevealSound);
    reactions.clock = 0;
    reactions.clockEnd = kRevealEnd;
    reactions.swing = RoundReactions::kSpinSpeed * randomSign();
    // Cleared before the node is activated, so the second look does not show at its earlier
    // colour.
    if (openBurrImage) openBurrImage->color = {0, 0, 0, 0};
    if (openBurr) openBurr->setActive(true);
    reactions.state = HiddenPart::kReveal + 1;
    return;
  }
  reactions.clock += dt / kRevealUnit;
  // The factor falls along a quarter sine wave: 1 at clock 0, about 0.29 at 1.5 and 0 at 3, which
  // is reached after about 2 s.
  const float w =
      reactions.swing *
      (1 - clamp01(std::sin(std::numbers::pi_v<float> / 2 * reactions.clock / kRevealEnd)));
  node()->setLocalEulerAngles({0, 0, node()->localEulerAngles().z + w * dt});
  const float v = 1 - clamp01(reactions.clock / kRevealEnd);
  if (burrImage) burrImage->color = {v, v, v, v};
  if (openBurrImage) openBurrImage->color = {1 - v, 1 - v, 1 - v, 1 - v};
  if (reactions.clock >= reactions.clockEnd) reactions.state = 0;
}
