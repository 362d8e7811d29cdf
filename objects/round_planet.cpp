// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/round_planet.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/sparkles.h"

// Shows a round planet in one of its looks and passes touches and rocket hits to the shared
// reactions, which frameStep plays out. setUp fits the picture and the circle collider first,
// because the radius found there is also what the sparkles are attached with.
void RoundPlanet::describe(eng::Schema<RoundPlanet>& s) {
  describeBase(s);
  s.field("looks", &RoundPlanet::looks)
      .field("sparkles", &RoundPlanet::sparkles)
      .field("sparklingLooks", &RoundPlanet::sparklingLooks);
}
PLOMET_COMPONENT(RoundPlanet);

float applyRoundLook(eng::Node* node, const std::shared_ptr<eng::Sprite>& sprite, float fallback) {
  auto* image = node ? node->getComponent<eng::Image>() : nullptr;
  if (!image) return fallback;
  if (sprite) image->sprite = sprite;
  // The native size must be set before the width is read, or the radius would belong to the
  // previous picture.
  image->setNativeSize();
  const float r = node->rectSize().x / 2;
  if (auto* collider = node->getComponent<eng::CircleCollider>()) collider->radius = r;
  return r;
}

void RoundPlanet::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  const int look = pickLook(static_cast<int>(looks.size()));
  const float r = applyRoundLook(node(), looks.empty() ? nullptr : looks[look], kNoImageRadius);
  // Planets without sparkles are finished here; for the others attach comes before startTwinkling.
  if (!sparkles) return;
  sparkles->attach(this, r);
  if (std::find(sparklingLooks.begin(), sparklingLooks.end(), look) != sparklingLooks.end())
    sparkles->startTwinkling();
}

void RoundPlanet::touch(eng::Collider*) { reactions.touch(node()); }

void RoundPlanet::hitByRocket(eng::Collider*, eng::Vec2, float) { reactions.hitByRocket(node()); }

void RoundPlanet::frameStep() {
  if (!running || reactions.state == 0) return;
  reactions.step(*this, node(), eng::gameTime().deltaTime, RoundReactions::kPlanetFirstSound);
}
