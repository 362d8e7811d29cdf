// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/anemone_fish_planet.h"

#include <cmath>
#include <numbers>

#include "base/easing.h"
#include "engine/runtime/runtime.h"
#include "frame/screen_info.h"
#include "objects/single_reaction.h"

// Swings the fish about its y axis, one wag at a time. Touch and rocket only request it through
// state; frameStep turns progress into an angle once SingleReaction::advance lets it through.
void AnemoneFishPlanet::describe(eng::Schema<AnemoneFishPlanet>& s) {
  describeBase(s);
  s.field("fish", &AnemoneFishPlanet::fish).field("wagTime", &AnemoneFishPlanet::wagTime);
}
PLOMET_COMPONENT(AnemoneFishPlanet);

void AnemoneFishPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  if (fish) fishRest = fish->localEulerAngles();
}

void AnemoneFishPlanet::touch(eng::Collider*) { state = SingleReaction::kRequested; }

void AnemoneFishPlanet::hitByRocket(eng::Collider* c, eng::Vec2, float) { touch(c); }

void AnemoneFishPlanet::frameStep() {
  if (!SingleReaction::advance(*this, state, progress, wagTime)) return;
  // The sine does the swinging and the first factor shrinks it as progress grows. The first peak
  // comes at progress 1/32, where the sine's argument is pi/2.
  const float a = (1 - Easing::easeIn(0.0f, 1.0f, progress)) *
                  std::sin(2 * kSwings * std::numbers::pi_v<float> * progress) * kSwingAngle;
  if (fish) fish->setLocalEulerAngles({fishRest.x, a, fishRest.z});
  if (progress >= 1) state = SingleReaction::kIdle;
}
