// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/alien.h"

#include <algorithm>
#include <random>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

void Alien::describe(eng::Schema<Alien>& s) {
  describeBase(s);
  s.field("alienBtmBase", &Alien::alienBtmBase)
      .field("alienBtmBase2", &Alien::alienBtmBase2)
      .field("cc2d", &Alien::cc2d)
      .field("imgPlanet", &Alien::imgPlanet)
      .field("planets", &Alien::planets)
      .field("animes", &Alien::animes);
}
PLOMET_COMPONENT(Alien);

void Alien::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  float r = 0;
  if (imgPlanet) {
    if (!planets.empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, planets.size() - 1);
      imgPlanet->sprite = planets[pick(eng::runtime().random)];
    }
    imgPlanet->setNativeSize();
    const eng::Vec2 size = imgPlanet->node()->rectSize();
    r = std::max(size.x, size.y) / 2;
  }
  if (cc2d) cc2d->radius = r;
  if (alienBtmBase) {
    const eng::Vec2 at = alienBtmBase->anchoredPosition();
    alienBtmBase->setAnchoredPosition({at.x, r});
    if (alienBtmBase2) alienBtmBase2->setAnchoredPosition({-at.x, -r});
  }
  for (AlienPart& part : animes) part.setBase();
  isTouch = false;
}

void Alien::startAnimation() {
  tm = 0;
  for (AlienPart& part : animes) {
    part.setTmp(-1);
    part.isEnd = false;
  }
  isTouch = true;
}

void Alien::touch(eng::Collider*) {
  startAnimation();
  if (scrInfo) scrInfo->PlayOneShot2(soundNo, kSoundVoice);
}

void Alien::objHit(eng::Collider*, eng::Vec2, float) {
  if (isTouch) return;
  startAnimation();
  if (scrInfo) scrInfo->PlayOneShot2(soundNo, kSoundVoice);
}

void Alien::frameStep() {
  if (!isRun || !isTouch) return;
  tm += eng::gameTime().deltaTime;
  count = 0;
  for (AlienPart& part : animes) {
    if (part.step(tm)) ++count;
  }
  if (count == 0) isTouch = false;
}
