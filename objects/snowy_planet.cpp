// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/snowy_planet.h"

#include "base/random_order.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "frame/screen_info.h"
#include "objects/round_reactions.h"
#include "objects/single_reaction.h"

// Runs a snowfall over parallel per-flake vectors, which hideFlakes sizes once from the template's
// flakes. A touch or rocket hit only sets the state to requested. The next running frame puts the
// flakes back at rest with staggered clocks, and later frames run fall until no flake is left to
// count, which returns the state to idle.
void SnowyPlanet::describe(eng::Schema<SnowyPlanet>& s) {
  describeBase(s);
  s.field("flakes", &SnowyPlanet::flakes)
      .field("fallSpeed", &SnowyPlanet::fallSpeed)
      .field("fadeInTime", &SnowyPlanet::fadeInTime)
      .field("fallTime", &SnowyPlanet::fallTime)
      .field("fadeOutTime", &SnowyPlanet::fadeOutTime)
      .field("startInterval", &SnowyPlanet::startInterval);
}
PLOMET_COMPONENT(SnowyPlanet);

void SnowyPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  hideFlakes();
}

void SnowyPlanet::hideFlakes() {
  flakeCount = static_cast<int>(flakes.size());
  flakeImages.assign(flakes.size(), nullptr);
  flakeRests.assign(flakes.size(), {});
  flakeClocks.assign(flakes.size(), 0);
  for (int i = 0; i < flakeCount; ++i) {
    // Empty slots are kept, so that one index fits all the vectors.
    if (!flakes[i]) continue;
    flakeRests[i] = flakes[i]->anchoredPosition();
    flakeImages[i] = flakes[i]->getComponent<eng::Image>();
    flakes[i]->setActive(false);
  }
  flakePlaces = flakeRests;
  // With the default times a flake lives 0.3 + 1.0 + 0.5 = 1.8 seconds.
  flakeLifetime = fadeInTime + fallTime + fadeOutTime;
}

void SnowyPlanet::touch(eng::Collider*) { state = SingleReaction::kRequested; }

void SnowyPlanet::hitByRocket(eng::Collider* c, eng::Vec2, float) { touch(c); }

void SnowyPlanet::frameStep() {
  // A touch during a pause stays in state and starts the snowfall once the object runs again.
  if (!running || state == SingleReaction::kIdle) return;
  if (state == SingleReaction::kRequested) {
    restart();
    state = SingleReaction::kRunning;
    return;
  }
  fall(eng::gameTime().deltaTime);
}

void SnowyPlanet::restart() {
  if (screenInfo) screenInfo->playCuttingOff(sounds, 0);
  startOrder = RandomOrder::shuffled(flakeCount);
  for (int i = 0; i < flakeCount; ++i) {
    if (!flakes[i]) continue;
    flakes[i]->setActive(false);
    flakePlaces[i] = flakeRests[i];
    flakes[i]->setAnchoredPosition(flakeRests[i]);
    // An order value of 2 gives a clock of -0.3 at the default interval, so that flake stays
    // hidden for 0.3 seconds.
    flakeClocks[i] = -startInterval * static_cast<float>(startOrder[i]);
    if (flakeImages[i]) flakeImages[i]->color = {0, 0, 0, 0};
  }
}

void SnowyPlanet::fall(float dt) {
  falling = 0;
  for (int i = 0; i < flakeCount; ++i) {
    // Waiting flakes are counted below as well, which keeps the state running through the gaps
    // between starts. Finished ones are not, so the count reaches 0 on the frame after the last
    // flake ends.
    if (!flakes[i] || flakeClocks[i] >= flakeLifetime) continue;
    ++falling;
    flakeClocks[i] += dt;
    const float clock = flakeClocks[i];
    if (!flakes[i]->activeSelf()) {
      if (clock < 0) continue;
      flakes[i]->setActive(true);
    }
    if (clock >= flakeLifetime) {
      flakes[i]->setActive(false);
    } else if (flakeImages[i]) {
      if (clock < fadeInTime) {
        flakeImages[i]->color = {1, 1, 1, fadeInTime > 0 ? clamp01(clock / fadeInTime) : 1};
      } else if (clock >= fadeInTime + fallTime) {
        // With the defaults the fade out starts at 1.3 s: at 1.55 s this is 0.25 / 0.5 = 0.5, so
        // the flake is half transparent.
        const float out = fadeOutTime > 0 ? (clock - fadeInTime - fallTime) / fadeOutTime : 1;
        flakeImages[i]->color = {1, 1, 1, 1 - clamp01(out)};
      }
    }
    flakePlaces[i].y -= fallSpeed * dt;
    flakes[i]->setAnchoredPosition(flakePlaces[i]);
  }
  if (falling == 0) state = SingleReaction::kIdle;
}
