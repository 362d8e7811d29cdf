// SPDX-License-Identifier: GPL-3.0-or-later
// Template members of Node that deal with component types.
#pragma once

#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

template <typename T>
T* Node::addComponent() {
  return static_cast<T*>(addComponent(ComponentType::of<T>().create()));
}

template <typename T>
T* Node::getComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
T* Node::getComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  getComponentsInChildren<T>(found, includeInactive);
  return found.empty() ? nullptr : found.front();
}

template <typename T>
void Node::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && live_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  for (const auto& child : children_) child->getComponentsInChildren<T>(out, includeInactive);
}

}  // namespace eng
