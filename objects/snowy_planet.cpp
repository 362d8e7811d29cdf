// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/snowy_planet.h"

#include "base/random_order.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "frame/screen_info.h"
#include "objects/round_reactions.h"
#include "objects/single_reaction.h"

void SnowyPlanet::describe(eng::Schema<SnowyPlanet>& s) {
  describeBase(s);
  s.field("snows", &SnowyPlanet::snows)
      .field("fallLength", &SnowyPlanet::fallLength)
      .field("fallInTime", &SnowyPlanet::fallInTime)
      .field("fallTime", &SnowyPlanet::fallTime)
      .field("fallOutTime", &SnowyPlanet::fallOutTime)
      .field("fallInterval", &SnowyPlanet::fallInterval);
}
PLOMET_COMPONENT(SnowyPlanet);

void SnowyPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  myInit();
}

void SnowyPlanet::myInit() {
  snowMax = static_cast<int>(snows.size());
  imgSnows.assign(snows.size(), nullptr);
  snowPos.assign(snows.size(), {});
  snowTm.assign(snows.size(), 0);
  for (int i = 0; i < snowMax; ++i) {
    if (!snows[i]) continue;
    snowPos[i] = snows[i]->anchoredPosition();
    imgSnows[i] = snows[i]->getComponent<eng::Image>();
    snows[i]->setActive(false);
  }
  snowPos2 = snowPos;
  snowTimeEnd = fallInTime + fallTime + fallOutTime;
}

void SnowyPlanet::touch(eng::Collider*) { tmode = singleReaction::kRequested; }

void SnowyPlanet::objHit(eng::Collider* c, eng::Vec2, float) { touch(c); }

void SnowyPlanet::frameStep() {
  if (!isRun || tmode == singleReaction::kIdle) return;
  if (tmode == singleReaction::kRequested) {
    restart();
    tmode = singleReaction::kRunning;
    return;
  }
  fall(eng::gameTime().deltaTime);
}

void SnowyPlanet::restart() {
  if (scrInfo) scrInfo->PlayOneShot2(soundNo, 0);
  uTmAry = RandomOrder::shuffled(snowMax);
  for (int i = 0; i < snowMax; ++i) {
    if (!snows[i]) continue;
    snows[i]->setActive(false);
    snowPos2[i] = snowPos[i];
    snows[i]->setAnchoredPosition(snowPos[i]);
    snowTm[i] = -fallInterval * static_cast<float>(uTmAry[i]);
    if (imgSnows[i]) imgSnows[i]->color = {0, 0, 0, 0};
  }
}

void SnowyPlanet::fall(float dt) {
  ucount = 0;
  for (int i = 0; i < snowMax; ++i) {
    if (!snows[i] || snowTm[i] >= snowTimeEnd) continue;
    ++ucount;
    snowTm[i] += dt;
    const float clock = snowTm[i];
    if (!snows[i]->activeSelf()) {
      if (clock < 0) continue;
      snows[i]->setActive(true);
    }
    if (clock >= snowTimeEnd) {
      snows[i]->setActive(false);
    } else if (imgSnows[i]) {
      if (clock < fallInTime) {
        imgSnows[i]->color = {1, 1, 1, fallInTime > 0 ? clamp01(clock / fallInTime) : 1};
      } else if (clock >= fallInTime + fallTime) {
        const float out = fallOutTime > 0 ? (clock - fallInTime - fallTime) / fallOutTime : 1;
        imgSnows[i]->color = {1, 1, 1, 1 - clamp01(out)};
      }
    }
    snowPos2[i].y -= fallLength * dt;
    snows[i]->setAnchoredPosition(snowPos2[i]);
  }
  if (ucount == 0) tmode = singleReaction::kIdle;
}
