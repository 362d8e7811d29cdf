// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/knockable_body.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "objects/round_planet.h"

void KnockableBody::describe(eng::Schema<KnockableBody>& s) {
  describeBase(s);
  s.field("datas", &KnockableBody::datas).field("hitPer", &KnockableBody::hitPer);
}
PLOMET_COMPONENT(KnockableBody);

void KnockableBody::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  const int look = pickLook(static_cast<int>(datas.size()));
  posNoInPrehab = look;
  applyRoundLook(node(), datas.empty() ? nullptr : datas[look], 0);
  rc.tmode = 0;
  hitV2 = {};
}

void KnockableBody::touch(eng::Collider*) { rc.touch(node()); }

void KnockableBody::objHit(eng::Collider*, eng::Vec2 v2, float s) {
  const eng::Vec2 away = node()->anchoredPosition() - v2;
  const float len = std::hypot(away.x, away.y);
  hitV2 = len > 0 ? away * (1 / len) : eng::Vec2{};
  hitSpeed = s;
  if (scrInfo) scrInfo->PlayOneShot(soundNo, 0);
}

void KnockableBody::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  if (std::hypot(hitV2.x, hitV2.y) > kPushRest) {
    hitV2 = hitV2 * kPushKeep;
    node()->setAnchoredPosition(node()->anchoredPosition() + hitV2 * (hitSpeed * hitPer * dt));
  }
  if (rc.tmode != 0) rc.step(*this, node(), dt, false);
}
