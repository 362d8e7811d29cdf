// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/sparkles.h"

#include <numbers>
#include <random>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "objects/space_object.h"

void Sparkles::describe(eng::Schema<Sparkles>& s) {
  s.field("stars", &Sparkles::stars).field("shinePer", &Sparkles::shinePer);
}
PLOMET_COMPONENT(Sparkles);

void Sparkles::Init(SpaceObject* o, float r) {
  ob = o;
  rangeR = kRingPer * r;
  node()->setActive(false);
}

void Sparkles::Move() {
  myRect = ob ? ob->node() : nullptr;
  max = static_cast<int>(stars.size());
  images.assign(stars.size(), nullptr);
  times_.assign(stars.size(), 0);
  shineTimes.assign(stars.size(), 1);
  for (int i = 0; i < max; ++i) {
    if (!stars[i]) continue;
    images[i] = stars[i]->getComponent<eng::Image>();
    if (images[i]) images[i]->color.a = 0;
    newCycle(i);
  }
  isMove = true;
  node()->setActive(true);
}

void Sparkles::newCycle(int i) {
  auto& rng = eng::runtime().random;
  auto uniform = [&rng](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  times_[i] = -uniform(kWaitMin, kWaitMax);
  shineTimes[i] = uniform(kFadeMin, kFadeMax);
  const float a = uniform(0, 2 * std::numbers::pi_v<float>);
  stars[i]->setAnchoredPosition({rangeR * std::cos(a), rangeR * std::sin(a)});
  const float s = uniform(kScaleMin, kScaleMax) * shinePer;
  stars[i]->setLocalScale({s, s, 1});
}

void Sparkles::update() {
  if (!isMove || !ob || !ob->isRun) return;
  const float dt = eng::gameTime().deltaTime;
  const float planetZ = myRect ? myRect->localEulerAngles().z : 0;
  for (int i = 0; i < max; ++i) {
    if (!stars[i]) continue;
    stars[i]->setLocalEulerAngles({0, 0, -planetZ});
    times_[i] += dt;
    if (times_[i] < 0) continue;
    const float u = times_[i] / shineTimes[i];
    if (u < 1) {
      if (images[i]) images[i]->color.a = u;
    } else if (u < 2) {
      if (images[i]) images[i]->color.a = 2 - u;
    } else {
      newCycle(i);
    }
  }
}
