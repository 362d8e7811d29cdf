// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/space_object.h"

#include <random>

#include "engine/runtime/runtime.h"

void SpaceObject::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  if (parent) node()->setParent(parent, false);
  scrInfo = s;
  myRect = node();
  myRect->setAnchoredPosition(pos);
  myRect->setLocalRotation(eng::Quat{});
  myRect->setLocalScale({1, 1, 1});
  isRun = true;
}

void SpaceObject::touch(eng::Collider*) {}

void SpaceObject::objHit(eng::Collider*, eng::Vec2, float) {}

bool SpaceObject::isEnd() { return false; }

void SpaceObject::frameStep() {}

eng::Vec2 SpaceObject::addPosition(eng::Vec2 v) {
  eng::Node* rect = node();
  rect->setAnchoredPosition(rect->anchoredPosition() - v);
  return rect->anchoredPosition();
}

void SpaceObject::setRun(bool tf) { isRun = tf; }

void SpaceObject::MyDestroy() {}

void SpaceObject::InitZero(std::int32_t p1, std::int32_t p2) {
  prehabNo = p1;
  posNoInPrehab = p2;
}

void SpaceObject::getNos(std::int32_t& n1, std::int32_t& n2) const {
  n1 = prehabNo;
  n2 = posNoInPrehab;
}

eng::Vec2 SpaceObject::getSize() const {
  return mainTextureRect ? mainTextureRect->rectSize() : eng::Vec2{};
}

std::int32_t SpaceObject::pickLook(std::int32_t n) {
  if (n <= 0) return 0;
  if (posNoInPrehab == -1) {
    std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
    posNoInPrehab = pick(eng::runtime().random);
    return posNoInPrehab;
  }
  const std::int32_t p = posNoInPrehab % n;
  posNoInPrehab = p < 0 ? p + n : p;
  return posNoInPrehab;
}

PLOMET_COMPONENT(SpaceObject);

namespace {

// A space object's colliders sit on its own node or a few levels below it.
constexpr int kMaxOwnerSearchNodes = 10;

}  // namespace

SpaceObject* SpaceObject::owning(eng::Node* g) {
  eng::Node* current = g;
  for (int searched = 0; current && current->parent() && searched < kMaxOwnerSearchNodes;
       ++searched) {
    if (auto* owner = current->getComponent<SpaceObject>()) return owner;
    current = current->parent();
  }
  return nullptr;
}
