// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/round_planet.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "objects/sparkles.h"

void RoundPlanet::describe(eng::Schema<RoundPlanet>& s) {
  describeBase(s);
  s.field("datas", &RoundPlanet::datas)
      .field("csShineStar", &RoundPlanet::csShineStar)
      .field("useShineStar", &RoundPlanet::useShineStar);
}
PLOMET_COMPONENT(RoundPlanet);

float applyRoundLook(eng::Node* node, const std::shared_ptr<eng::Sprite>& sprite, float fallback) {
  auto* image = node ? node->getComponent<eng::Image>() : nullptr;
  if (!image) return fallback;
  if (sprite) image->sprite = sprite;
  image->setNativeSize();
  const float r = node->rectSize().x / 2;
  if (auto* collider = node->getComponent<eng::CircleCollider>()) collider->radius = r;
  return r;
}

void RoundPlanet::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  const int look = pickLook(static_cast<int>(datas.size()));
  const float r = applyRoundLook(node(), datas.empty() ? nullptr : datas[look], kNoImageRadius);
  if (!csShineStar) return;
  csShineStar->Init(this, r);
  if (std::find(useShineStar.begin(), useShineStar.end(), look) != useShineStar.end()) csShineStar->Move();
}

void RoundPlanet::touch(eng::Collider*) { rc.touch(node()); }

void RoundPlanet::objHit(eng::Collider*, eng::Vec2, float) { rc.objHit(node()); }

void RoundPlanet::frameStep() {
  if (!isRun || rc.tmode == 0) return;
  rc.step(*this, node(), eng::gameTime().deltaTime, true);
}
