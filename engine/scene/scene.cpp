// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene/scene.h"

#include <algorithm>

namespace eng {

// Keeps a scene's root nodes and destroys nodes in two ways. Single nodes wait in a queue of raw
// pointers until flushDestroyed takes them from the back; destroyAll empties that queue and takes
// down the whole tree. Ownership sits in roots_: addRoot takes it over and releaseRoot hands it
// back, so a root can move between scenes without being destroyed.
Scene::~Scene() { destroyAll(); }

// The node must not be null, since its parent and scene links are written before it is stored.
Node* Scene::addRoot(std::unique_ptr<Node> node) {
  Node* raw = node.get();
  raw->parent_ = nullptr;
  raw->scene_ = this;
  roots_.push_back(std::move(node));
  return raw;
}

std::unique_ptr<Node> Scene::releaseRoot(Node* node) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [node](auto& p) { return p.get() == node; });
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  out->scene_ = nullptr;
  return out;
}

// For "Canvas/Panel" the slash is at 6, so roots named "Canvas" are asked for "Panel". Root names
// may repeat: when one lacks the rest of the path, the next root with that name is tried.
Node* Scene::findPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() == first) {
      if (slash == std::string_view::npos) return r.get();
      if (Node* n = r->find(path.substr(slash + 1))) return n;
    }
  }
  return nullptr;
}

Node* Scene::findActiveByName(std::string_view name) const {
  for (auto& r : roots_) {
    if (Node* n = r->findByName(name, false)) return n;
  }
  return nullptr;
}

void Scene::queueDestroy(Node* node) { pendingDestroy_.push_back(node); }

// Call this while the node and its descendants still exist, because isDescendantOf is asked of the
// queued nodes themselves.
void Scene::forgetPendingDestroy(Node* node) {
  // Descendants go too: they may have been queued while the node was being disabled.
  std::erase_if(pendingDestroy_, [node](Node* n) { return n == node || n->isDescendantOf(node); });
}

void Scene::flushDestroyed() {
  // The queue is read afresh each round, so nodes queued by a destruction go in the same flush.
  while (!pendingDestroy_.empty()) {
    Node* n = pendingDestroy_.back();
    pendingDestroy_.pop_back();
    // A node whose ancestor is also queued goes with the ancestor.
    bool ancestorQueued = std::any_of(pendingDestroy_.begin(), pendingDestroy_.end(),
                                      [n](Node* other) { return n->isDescendantOf(other); });
    if (!ancestorQueued) n->destroyImmediate();
  }
}

void Scene::destroyAll() {
  pendingDestroy_.clear();
  // Live roots are all disabled before the first is destroyed, so code run on disable still finds
  // the other trees in place. Roots that never went live are just freed.
  for (auto& r : roots_) {
    if (r->live_) r->runDisable();
  }
  for (auto& r : roots_) {
    if (r->live_) r->runDestroy();
  }
  roots_.clear();
}

}  // namespace eng
