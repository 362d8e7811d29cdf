// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_alienV2.h"

#include <algorithm>
#include <random>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

// Dresses the alien's planet in a random picture, fits the collider and both base nodes to its
// size, and plays the parts on one shared clock. A touch or hit resets that clock, and frameStep
// advances it until no part reports motion.
void obj_alienV2::describe(eng::Schema<obj_alienV2>& s) {
  describeBase(s);
  s.field("alienBtmBase", &obj_alienV2::alienBtmBase)
      .field("alienBtmBase2", &obj_alienV2::alienBtmBase2)
      .field("cc2d", &obj_alienV2::cc2d)
      .field("imgPlanet", &obj_alienV2::imgPlanet)
      .field("planets", &obj_alienV2::planets)
      .field("animes", &obj_alienV2::animes);
}
PLOMET_COMPONENT(obj_alienV2);

void obj_alienV2::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  float r = 0;
  if (imgPlanet) {
    if (!planets.empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, planets.size() - 1);
      imgPlanet->sprite = planets[pick(eng::runtime().random)];
    }
    imgPlanet->setNativeSize();
    const eng::Vec2 size = imgPlanet->node()->rectSize();
    // Half of the longer side, so a 120 by 100 picture gives 60; without imgPlanet r stays 0.
    r = std::max(size.x, size.y) / 2;
  }
  if (cc2d) cc2d->radius = r;
  if (alienBtmBase) {
    const eng::Vec2 at = alienBtmBase->anchoredPosition();
    alienBtmBase->setAnchoredPosition({at.x, r});
    // The second base mirrors the first through the origin: with x 5 and r 60 they sit at (5, 60)
    // and (-5, -60).
    if (alienBtmBase2) alienBtmBase2->setAnchoredPosition({-at.x, -r});
  }
  for (alienTouchMove& part : animes) part.setBase();
  isTouch = false;
}

void obj_alienV2::startAnimation() {
  tm = 0;
  for (alienTouchMove& part : animes) {
    part.setTmp(-1);
    part.isEnd = false;
  }
  isTouch = true;
}

void obj_alienV2::touch(eng::Collider*) {
  startAnimation();
  if (scrInfo) scrInfo->PlayOneShot2(soundNo, kSoundVoice);
}

void obj_alienV2::objHit(eng::Collider*, eng::Vec2, float) {
  // A hit is dropped while the parts still move, whereas a player's touch restarts them and the
  // voice at once.
  if (isTouch) return;
  startAnimation();
  if (scrInfo) scrInfo->PlayOneShot2(soundNo, kSoundVoice);
}

void obj_alienV2::frameStep() {
  if (!isRun || !isTouch) return;
  tm += eng::gameTime().deltaTime;
  count = 0;
  for (alienTouchMove& part : animes) {
    if (part.step(tm)) ++count;
  }
  // An empty list also ends here, on its first frame.
  if (count == 0) isTouch = false;
}
