// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/sparkles.h"

#include <numbers>
#include <random>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "objects/space_object.h"

// Places star images at random points of a ring and fades them in and out on separate clocks.
// attach must come before startTwinkling, because it supplies the owner and the ring radius that
// newCycle uses. From then on update advances the clocks while the owner is running and sends each
// finished star back through newCycle.
void Sparkles::describe(eng::Schema<Sparkles>& s) {
  s.field("stars", &Sparkles::stars).field("sparkleScale", &Sparkles::sparkleScale);
}
PLOMET_COMPONENT(Sparkles);

void Sparkles::attach(SpaceObject* planet, float radius) {
  owner = planet;
  // A planet radius of 100 puts the stars 110 units from the centre.
  ringRadius = kRingShare * radius;
  node()->setActive(false);
}

void Sparkles::startTwinkling() {
  planetRect = owner ? owner->node() : nullptr;
  count = static_cast<int>(stars.size());
  images.assign(stars.size(), nullptr);
  clocks.assign(stars.size(), 0);
  fadeTimes.assign(stars.size(), 1);
  for (int i = 0; i < count; ++i) {
    if (!stars[i]) continue;
    images[i] = stars[i]->getComponent<eng::Image>();
    if (images[i]) images[i]->color.a = 0;
    newCycle(i);
  }
  twinkling = true;
  node()->setActive(true);
}

void Sparkles::newCycle(int i) {
  auto& rng = eng::runtime().random;
  auto uniform = [&rng](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  // The wait is stored as a negative clock: at -2 the star stays as it is for two seconds before
  // its fade begins.
  clocks[i] = -uniform(kWaitMin, kWaitMax);
  fadeTimes[i] = uniform(kFadeMin, kFadeMax);
  const float a = uniform(0, 2 * std::numbers::pi_v<float>);
  stars[i]->setAnchoredPosition({ringRadius * std::cos(a), ringRadius * std::sin(a)});
  const float s = uniform(kScaleMin, kScaleMax) * sparkleScale;
  stars[i]->setLocalScale({s, s, 1});
}

void Sparkles::update() {
  if (!twinkling || !owner || !owner->running) return;
  const float dt = eng::gameTime().deltaTime;
  const float planetZ = planetRect ? planetRect->localEulerAngles().z : 0;
  for (int i = 0; i < count; ++i) {
    if (!stars[i]) continue;
    // Cancels the planet's turn: with the planet at 30 degrees the star is set to -30.
    stars[i]->setLocalEulerAngles({0, 0, -planetZ});
    clocks[i] += dt;
    if (clocks[i] < 0) continue;
    // u counts fade times: 0 to 1 fades in, 1 to 2 fades out. With a fade time of 0.5, a clock of
    // 0.75 gives u = 1.5 and an alpha of 0.5.
    const float u = clocks[i] / fadeTimes[i];
    if (u < 1) {
      if (images[i]) images[i]->color.a = u;
    } else if (u < 2) {
      if (images[i]) images[i]->color.a = 2 - u;
    } else {
      newCycle(i);
    }
  }
}
