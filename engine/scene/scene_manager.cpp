// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"

namespace eng {

// Holds two scenes: an active one that each load replaces, and a persistent one whose roots
// outlive loads. A load either happens at once or is kept as a pending name until endOfFrame,
// which first flushes destroyed nodes in both scenes. The update passes work on a snapshot of
// running components and check each again before calling it, because a callback can destroy or
// disable others in the list.
SceneManager::SceneManager() = default;

const std::string& SceneManager::activeName() const {
  static const std::string none;
  return active_ ? active_->name() : none;
}

// A second request before endOfFrame overwrites the first, so the last name wins.
void SceneManager::load(std::string name) { pending_ = std::move(name); }

bool SceneManager::loadNow(const std::string& name) {
  if (!builder_) return false;
  std::unique_ptr<Scene> next = builder_(name);
  if (!next) return false;
  // The old scene goes only after the new one was built; a null result above leaves it active.
  if (active_) active_->destroyAll();
  active_ = std::move(next);
  ++activations_;
  // Runs before the root lists are read, so nodes moved here turn up among the persistent roots
  // that are not yet live.
  for (Node* keep : active_->takePersistentRequests()) markPersistent(keep);
  std::vector<Node*> fresh;
  for (auto& r : active_->roots()) fresh.push_back(r.get());
  for (auto& r : persistent_.roots()) {
    if (!r->live()) fresh.push_back(r.get());
  }
  for (Node* r : fresh) {
    if (!r->live()) r->goLive();
  }
  return true;
}

void SceneManager::markPersistent(Node* node) {
  // Only roots move, and a root that is already persistent stays put, so a repeated call does
  // nothing.
  if (!node || node->parent() || node->scene() == &persistent_) return;
  Scene* from = node->scene();
  if (!from) return;
  persistent_.addRoot(from->releaseRoot(node));
}

Node* SceneManager::find(std::string_view nameOrPath) const {
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (const Scene* s : {static_cast<const Scene*>(active_.get()), &persistent_}) {
    if (!s) continue;
    Node* n = isPath ? s->findPath(nameOrPath) : s->findActiveByName(nameOrPath);
    // An inactive path match in the active scene does not end the search; the persistent scene is
    // still tried.
    if (n && (!isPath || n->activeInHierarchy())) return n;
  }
  return nullptr;
}

std::vector<Node*> SceneManager::roots() const {
  std::vector<Node*> out;
  for (auto& r : persistent_.roots()) out.push_back(r.get());
  if (active_) {
    for (auto& r : active_->roots()) out.push_back(r.get());
  }
  return out;
}

std::vector<Component*> SceneManager::runningComponents() const {
  std::vector<Component*> out;
  std::vector<Node*> stack;
  auto roots_ = roots();
  // Pushed in reverse so that the stack pops in scene order: roots A, B go in as B, A, and A's
  // whole subtree is listed before B.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    if (!n->activeInHierarchy()) continue;
    for (auto& c : n->components()) {
      if (c->isActiveAndEnabled()) out.push_back(c.get());
    }
    const auto& kids = n->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

void SceneManager::runUpdate() {
  auto list = runningComponents();
  for (Component* c : list) {
    if (Runtime::isAlive(c) && c->isActiveAndEnabled() && !c->started_) {
      // All due starts run before the first update below. Components that appear during a start
      // are not in the list and wait for the next call.
      c->started_ = true;
      c->start();
    }
  }
  for (Component* c : list) {
    // Components that started this frame also update this frame, as the common engines do.
    if (Runtime::isAlive(c) && c->isActiveAndEnabled() && c->started_) c->update();
  }
}

void SceneManager::runLateUpdate() {
  for (Component* c : runningComponents()) {
    if (Runtime::isAlive(c) && c->isActiveAndEnabled() && c->started_) c->lateUpdate();
  }
}

void SceneManager::endOfFrame() {
  persistent_.flushDestroyed();
  if (active_) active_->flushDestroyed();
  if (pending_) {
    // Taken out before loading, so a load requested while the new scene goes live stays pending
    // for the next endOfFrame.
    std::string name = std::move(*pending_);
    pending_.reset();
    if (!loadNow(name)) logError("scene \"", name, "\" could not be loaded; staying in \"", activeName(), "\"");
  }
}

void SceneManager::clearAll() {
  if (active_) active_->destroyAll();
  active_.reset();
  persistent_.destroyAll();
}

}  // namespace eng
