// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/knockable_body.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "objects/round_planet.h"

// Lets a rocket knock a body away: hitByRocket stores a direction of length 1 and a speed, and
// frameStep moves the node along it while shrinking the direction. Touches go to the reactions
// instead, which frameStep steps independently, so a body can drift and react in the same frame.
void KnockableBody::describe(eng::Schema<KnockableBody>& s) {
  describeBase(s);
  s.field("looks", &KnockableBody::looks).field("knockStrength", &KnockableBody::knockStrength);
}
PLOMET_COMPONENT(KnockableBody);

void KnockableBody::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  const int look = pickLook(static_cast<int>(looks.size()));
  variant = look;
  applyRoundLook(node(), looks.empty() ? nullptr : looks[look], 0);
  reactions.state = 0;
  push = {};
}

void KnockableBody::touch(eng::Collider*) { reactions.touch(node()); }

void KnockableBody::hitByRocket(eng::Collider*, eng::Vec2 rocketPos, float speed) {
  const eng::Vec2 away = node()->anchoredPosition() - rocketPos;
  const float len = std::hypot(away.x, away.y);
  // A rocket exactly at the body's position gives no direction; the zero push avoids dividing by
  // zero and leaves the body in place.
  push = len > 0 ? away * (1 / len) : eng::Vec2{};
  pushSpeed = speed;
  if (screenInfo) screenInfo->playOneShot(sounds, kSoundKnock);
}

void KnockableBody::frameStep() {
  if (!running) return;
  const float dt = eng::gameTime().deltaTime;
  if (std::hypot(push.x, push.y) > kPushRest) {
    // The fade counts frames, not seconds: from length 1 the push drops below kPushRest after 90
    // frames (0.95^90 is about 0.0099).
    push = push * kPushKeep;
    node()->setAnchoredPosition(node()->anchoredPosition() +
                                push * (pushSpeed * knockStrength * dt));
  }
  if (reactions.state != 0) reactions.step(*this, node(), dt, kSoundFirstReaction);
}
