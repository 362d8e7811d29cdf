// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene: the root nodes built from one scene file, and the nodes waiting to be destroyed.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace eng {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  Node* addRoot(std::unique_ptr<Node> node);
  std::unique_ptr<Node> releaseRoot(Node* node);

  /// Node by path from a root ("Canvas/Panel"); includes inactive nodes.
  Node* findPath(std::string_view path) const;
  /// First active node with that name, depth first through the roots in order.
  Node* findActiveByName(std::string_view name) const;

  /// Roots the scene file marked persistent; the scene manager moves them when it activates.
  void requestPersistent(Node* root) { persistentRequests_.push_back(root); }
  std::vector<Node*> takePersistentRequests() { return std::move(persistentRequests_); }

  void queueDestroy(Node* node);
  void forgetPendingDestroy(Node* node);
  /// Destroys the queued nodes (called at the end of the frame).
  void flushDestroyed();
  /// Disables and destroys every node (scene unload).
  void destroyAll();

 private:
  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Node*> pendingDestroy_;
  std::vector<Node*> persistentRequests_;
};

}  // namespace eng
