// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/alien.h"

#include <algorithm>
#include <random>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

// Gives the planet a random look and runs all the part animations on one shared clock. setUp sizes
// the collider and places the figure by the picture, then lets the parts note their rest poses. A
// touch or the rocket resets the clock and the parts, and frameStep steps them until none is
// moving.
void Alien::describe(eng::Schema<Alien>& s) {
  describeBase(s);
  s.field("figure", &Alien::figure)
      .field("collider", &Alien::collider)
      .field("planetImage", &Alien::planetImage)
      .field("planetLooks", &Alien::planetLooks)
      .field("parts", &Alien::parts);
}
PLOMET_COMPONENT(Alien);

void Alien::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  float r = 0;
  if (planetImage) {
    if (!planetLooks.empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, planetLooks.size() - 1);
      planetImage->sprite = planetLooks[pick(eng::runtime().random)];
    }
    // Measured only after the look is chosen, since looks may differ in size. A rect of 200 by 160
    // gives r = 100.
    planetImage->setNativeSize();
    const eng::Vec2 size = planetImage->node()->rectSize();
    r = std::max(size.x, size.y) / 2;
  }
  if (collider) collider->radius = r;
  if (figure) {
    const eng::Vec2 at = figure->anchoredPosition();
    figure->setAnchoredPosition({at.x, r});
  }
  // Comes after the figure is moved, so a part that targets the figure rests at its new height.
  for (AlienPart& part : parts) part.noteRest();
  animating = false;
}

void Alien::startAnimation() {
  clock = 0;
  for (AlienPart& part : parts) {
    part.setShownPicture(-1);
    part.done = false;
  }
  animating = true;
}

void Alien::touch(eng::Collider*) {
  startAnimation();
  if (screenInfo) screenInfo->playCuttingOff(sounds, kSoundVoice);
}

void Alien::hitByRocket(eng::Collider*, eng::Vec2, float) {
  // Unlike a touch, contact during the animation restarts neither it nor the voice.
  if (animating) return;
  startAnimation();
  if (screenInfo) screenInfo->playCuttingOff(sounds, kSoundVoice);
}

void Alien::frameStep() {
  if (!running || !animating) return;
  clock += eng::gameTime().deltaTime;
  movingParts = 0;
  for (AlienPart& part : parts) {
    if (part.step(clock)) ++movingParts;
  }
  if (movingParts == 0) animating = false;
}
