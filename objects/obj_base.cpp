// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_base.h"

#include <random>

#include "engine/runtime/runtime.h"

// Places and starts a space object and supplies do-nothing reactions for families to override.
// InitZero stores the sub-number that pickLook reads, so it must come before an Init that picks a
// look.
void objBase::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  if (parent) node()->setParent(parent, false);
  scrInfo = s;
  myRect = node();
  myRect->setAnchoredPosition(pos);
  myRect->setLocalRotation(eng::Quat{});
  myRect->setLocalScale({1, 1, 1});
  isRun = true;
}

void objBase::touch(eng::Collider*) {}

void objBase::objHit(eng::Collider*, eng::Vec2, float) {}

bool objBase::isEnd() { return false; }

void objBase::frameStep() {}

eng::Vec2 objBase::addPosition(eng::Vec2 v) {
  eng::Node* rect = node();
  rect->setAnchoredPosition(rect->anchoredPosition() - v);
  return rect->anchoredPosition();
}

void objBase::setRun(bool tf) { isRun = tf; }

void objBase::MyDestroy() {}

void objBase::InitZero(std::int32_t p1, std::int32_t p2) {
  prehabNo = p1;
  posNoInPrehab = p2;
}

void objBase::getNos(std::int32_t& n1, std::int32_t& n2) const {
  n1 = prehabNo;
  n2 = posNoInPrehab;
}

eng::Vec2 objBase::getSize() const {
  return mainTextureRect ? mainTextureRect->rectSize() : eng::Vec2{};
}

std::int32_t objBase::pickLook(std::int32_t n) {
  // With no looks the sub-number stays untouched, and the range and remainder below never see n =
  // 0.
  if (n <= 0) return 0;
  if (posNoInPrehab == -1) {
    std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
    // Stored, so a later call answers the same look instead of drawing again.
    posNoInPrehab = pick(eng::runtime().random);
    return posNoInPrehab;
  }
  const std::int32_t p = posNoInPrehab % n;
  // The remainder takes the sign of its dividend: with n = 5, -7 gives -2 and becomes 3.
  posNoInPrehab = p < 0 ? p + n : p;
  return posNoInPrehab;
}

PLOMET_COMPONENT(objBase);
