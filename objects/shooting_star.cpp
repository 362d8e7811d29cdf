// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/shooting_star.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace {

constexpr int kSoundAppear = 0;

/// Start angles of the sweep from the right and from the left corner.
constexpr float kStartRtoL = 80, kStartLtoR = 100;

}  // namespace

void ShootingStar::describe(eng::Schema<ShootingStar>& s) {
  describeBase(s);
  s.field("moveTime", &ShootingStar::moveTime)
      .field("Stars", &ShootingStar::Stars)
      .field("targetStars", &ShootingStar::targetStars)
      .field("cc2d", &ShootingStar::cc2d)
      .field("targetImg", &ShootingStar::targetImg);
}
PLOMET_COMPONENT(ShootingStar);

void ShootingStar::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  if (targetStars) {
    if (!Stars.empty()) targetStars->sprite = Stars[pickLook(static_cast<int>(Stars.size()))];
    targetStars->setNativeSize();
    if (cc2d) cc2d->radius = targetStars->node()->rectSize().x / 2;
  }
  std::uniform_real_distribution<float> coin(0.0f, 1.0f);
  isRtoL = coin(eng::runtime().random) >= 0.5f;
  const float halfW = scrInfo ? scrInfo->panelSizeW / 2 : 0;
  const float halfH = scrInfo ? scrInfo->panelSizeH / 2 : 0;
  const float zoom = scrInfo && scrInfo->debObjSize > 0 ? scrInfo->debObjSize : 1;
  eng::Vec2 corner;
  if (isRtoL) {
    corner = {halfW, -halfH};
    myRect->setLocalScale({1, 1, 1});
    nowZ = kStartRtoL;
    addZ = 1;
  } else {
    corner = {-halfW, -halfH};
    myRect->setLocalScale({1, -1, 1});
    nowZ = kStartLtoR;
    addZ = -1;
  }
  applyAngle();
  tm = 0;
  corner = corner * (1 / zoom);
  myRect->setAnchoredPosition(corner);
  // The star rides the arc round the corner that runs through the middle of the layer.
  if (cc2d) cc2d->node()->setLocalPosition({std::hypot(corner.x, corner.y), 0, 0});
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundAppear);
  isMove = true;
}

void ShootingStar::frameStep() {
  if (!isRun || !isMove || isEndFlag) return;
  const float dt = eng::gameTime().deltaTime;
  if (isOver) {
    alpha = std::max(0.0f, (targetImg.empty() || !targetImg[0] ? 0.0f : targetImg[0]->color.a) - dt);
    for (eng::Image* img : targetImg) {
      if (img) img->color.a = alpha;
    }
    if (alpha <= 0) {
      if (cc2d) cc2d->setEnabled(false);
      isEndFlag = true;
    }
  }
  tm += dt;
  if (moveTime > 0) nowZ += addZ * kSweepDegrees * dt / moveTime;
  applyAngle();
  if (tm >= moveTime) isOver = true;
}

void ShootingStar::applyAngle() {
  que = eng::Quat::fromEulerDegrees({0, 0, nowZ});
  myRect->setLocalRotation(que);
  eng::Node* face = targetStars ? targetStars->node() : nullptr;
  if (!face || face == myRect || (cc2d && face == cc2d->node())) return;
  // Undo the object's turn and its mirror: with the mirror (y scale -1) the turn shows
  // reversed, so the face turns the same way and mirrors back.
  const float mirror = myRect->localScale().y < 0 ? -1.0f : 1.0f;
  face->setLocalEulerAngles({0, 0, -nowZ * mirror});
  face->setLocalScale({1, mirror, 1});
}

eng::Vec2 ShootingStar::addPosition(eng::Vec2) { return myRect->anchoredPosition(); }
