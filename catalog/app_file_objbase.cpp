// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the space object that owns a scene node (a collider's, a photographed one's).

#include "catalog/app_file.h"
#include "objects/obj_base.h"

namespace {

// A space object's colliders sit on its own node or a few levels below it.
constexpr int kMaxOwnerSearchNodes = 10;

}  // namespace

objBase* AppFile::getObjBase(eng::Node* g) {
  eng::Node* current = g;
  for (int searched = 0; current && current->parent() && searched < kMaxOwnerSearchNodes;
       ++searched) {
    if (auto* owner = current->getComponent<objBase>()) return owner;
    current = current->parent();
  }
  return nullptr;
}
