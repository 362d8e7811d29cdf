// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/egg_planet.h"

#include <random>

#include "engine/runtime/runtime.h"
#include "objects/round_reactions.h"
#include "objects/single_reaction.h"

// Plays the egg's reaction in timed phases: the halves slide from their rest positions to zero,
// stay there for waitTime and slide back. Input only sets the state; the frame step plays the
// sound and moves through the phases, which share one progress value reset to 0 between them.
// Setup must store the rest positions first, since each placement is computed from them.
void EggPlanet::describe(eng::Schema<EggPlanet>& s) {
  describeBase(s);
  s.field("bottomHalf", &EggPlanet::bottomHalf)
      .field("topHalf", &EggPlanet::topHalf)
      .field("insides", &EggPlanet::insides)
      .field("openTime", &EggPlanet::openTime)
      .field("waitTime", &EggPlanet::waitTime)
      .field("closeTime", &EggPlanet::closeTime);
}
PLOMET_COMPONENT(EggPlanet);

namespace {
/// Progress per frame for a phase of `seconds` (a zero phase ends at once).
float stepShare(float dt, float seconds) { return seconds > 0 ? dt / seconds : 1; }
}  // namespace

void EggPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  pickInside();
}

void EggPlanet::pickInside() {
  if (topHalf) topRest = topHalf->anchoredPosition();
  if (bottomHalf) bottomRest = bottomHalf->anchoredPosition();
  // The rest positions are already stored here, so an egg without insides can still open and
  // close. The return also keeps the draw below from getting an empty range.
  if (insides.empty()) return;
  // Both bounds are inclusive: three insides draw 0, 1 or 2.
  const int shown = std::uniform_int_distribution<int>(
      0, static_cast<int>(insides.size()) - 1)(eng::runtime().random);
  for (int i = 0; i < static_cast<int>(insides.size()); ++i) {
    if (insides[i]) insides[i]->setActive(i == shown);
  }
}

// Here k is the share of the rest position: 1 is closed and 0 open. A half resting at (0, 80)
// stands at (0, 20) for k 0.25.
void EggPlanet::placeHalves(float k) {
  if (topHalf) topHalf->setAnchoredPosition(topRest * k);
  if (bottomHalf) bottomHalf->setAnchoredPosition(bottomRest * k);
}

void EggPlanet::touch(eng::Collider*) { state = SingleReaction::kRequested; }

void EggPlanet::hitByRocket(eng::Collider* c, eng::Vec2, float) {
  // A touch starts the reaction over from any state, but a rocket hit counts only when the egg is
  // idle.
  if (state == SingleReaction::kIdle) touch(c);
}

void EggPlanet::frameStep() {
  if (!running || state == SingleReaction::kIdle) return;
  const float dt = eng::gameTime().deltaTime;
  switch (state) {
    case SingleReaction::kRequested:
      progress = 0;
      if (screenInfo) screenInfo->playOneShot(sounds, 0);
      state = SingleReaction::kRunning;
      return;
    case SingleReaction::kRunning:
      progress += stepShare(dt, openTime);
      // The clamp stops the halves at zero when a long frame carries progress past 1.
      placeHalves(1 - clamp01(progress));
      if (progress >= 1) {
        progress = 0;
        state = kWaiting;
      }
      return;
    case kWaiting:
      progress += stepShare(dt, waitTime);
      if (progress >= 1) {
        progress = 0;
        state = kClosing;
      }
      return;
    default:
      // The closing phase lands here and runs k from 0 back to 1, ending with the halves exactly
      // at rest.
      progress += stepShare(dt, closeTime);
      placeHalves(clamp01(progress));
      if (progress >= 1) {
        progress = 0;
        state = SingleReaction::kIdle;
      }
      return;
  }
}
