// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The active scene and the persistent nodes, scene loads at the end of the frame, and the
// frame passes over every running component.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace eng {

class SceneManager {
 public:
  /// Builds a scene by name; returns null (after logging) when it cannot.
  using Builder = std::function<std::unique_ptr<Scene>(const std::string& name)>;

  SceneManager();
  void setBuilder(Builder builder) { builder_ = std::move(builder); }

  Scene* active() const { return active_.get(); }
  Scene& persistent() { return persistent_; }
  const std::string& activeName() const;

  /// Replaces the active scene with the named one at the end of this frame.
  void load(std::string name);
  /// Builds and activates the named scene now (start-up).
  bool loadNow(const std::string& name);
  bool loadPending() const { return pending_.has_value(); }
  /// How many scenes have been activated so far: tells a scene from a later one of its name.
  std::uint64_t activations() const { return activations_; }

  /// Moves a root node into the set that survives scene loads.
  void markPersistent(Node* node);

  /// First active node with that name (or path) in the active scene, then the persistent ones.
  Node* find(std::string_view nameOrPath) const;
  template <typename T>
  T* findComponent() const;
  /// Every root: persistent first, then the active scene's.
  std::vector<Node*> roots() const;

  /// Calls start where due, then update, on every running component.
  void runUpdate();
  void runLateUpdate();
  /// Destroys queued nodes and performs a pending load.
  void endOfFrame();
  void clearAll();

 private:
  std::vector<Component*> runningComponents() const;

  Builder builder_;
  Scene persistent_{"persistent"};
  std::unique_ptr<Scene> active_;
  std::optional<std::string> pending_;
  std::uint64_t activations_ = 0;
};

template <typename T>
T* SceneManager::findComponent() const {
  for (Node* r : roots()) {
    if (T* c = r->getComponentInChildren<T>(false)) return c;
  }
  return nullptr;
}

}  // namespace eng
