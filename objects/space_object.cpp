// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/space_object.h"

#include <random>

#include "engine/runtime/runtime.h"

// Gives every space object its default behaviour: placement on the layer, scrolling against the
// rocket's motion, numbering, and empty answers to touches and hits. setUp takes node() as rect
// and stores the screen info, so a family's override calls it before using either. The variant set
// by setNumbers is what pickLook later turns into a look.
void SpaceObject::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  if (parent) node()->setParent(parent, false);
  screenInfo = info;
  rect = node();
  rect->setAnchoredPosition(pos);
  rect->setLocalRotation(eng::Quat{});
  rect->setLocalScale({1, 1, 1});
  running = true;
}

void SpaceObject::touch(eng::Collider*) {}

void SpaceObject::hitByRocket(eng::Collider*, eng::Vec2, float) {}

bool SpaceObject::hasEnded() { return false; }

void SpaceObject::frameStep() {}

eng::Vec2 SpaceObject::scrollBy(eng::Vec2 v) {
  eng::Node* own = node();
  own->setAnchoredPosition(own->anchoredPosition() - v);
  return own->anchoredPosition();
}

void SpaceObject::setRunning(bool on) { running = on; }

void SpaceObject::beforeRemoval() {}

void SpaceObject::touchPassedThrough(eng::Collider*) {}

void SpaceObject::setNumbers(std::int32_t no, std::int32_t no2) {
  catalogNo = no;
  variant = no2;
}

void SpaceObject::getNumbers(std::int32_t& no, std::int32_t& no2) const {
  no = catalogNo;
  no2 = variant;
}

eng::Vec2 SpaceObject::getSize() const { return sizeRect ? sizeRect->rectSize() : eng::Vec2{}; }

std::int32_t SpaceObject::pickLook(std::int32_t n) {
  if (n <= 0) return 0;
  if (variant == -1) {
    std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
    // The pick is stored in variant, so a later call with the same n returns the same look.
    variant = pick(eng::runtime().random);
    return variant;
  }
  // The remainder keeps the sign of variant, so negatives are lifted by n: with n = 5, 7 gives 2
  // and -3 gives 2.
  const std::int32_t p = variant % n;
  variant = p < 0 ? p + n : p;
  return variant;
}

PLOMET_COMPONENT(SpaceObject);

namespace {

// A space object's colliders sit on its own node or a few levels below it.
constexpr int kMaxOwnerSearchNodes = 10;

}  // namespace

// Climbs from node itself towards the root and returns the nearest space object. A node without a
// parent ends the climb unexamined, and so does the limit on nodes searched; a null node gives
// null.
SpaceObject* SpaceObject::owning(eng::Node* node) {
  eng::Node* current = node;
  for (int searched = 0; current && current->parent() && searched < kMaxOwnerSearchNodes;
       ++searched) {
    if (auto* owner = current->getComponent<SpaceObject>()) return owner;
    current = current->parent();
  }
  return nullptr;
}
