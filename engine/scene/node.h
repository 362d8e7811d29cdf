// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A node of the scene tree: name, parent, ordered children (first drawn behind), active flags,
// components and a rect transform with the common engines' UI semantics.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform3d.h"

namespace eng {

class Component;
class Scene;

class Node {
 public:
  /// Identity that is never reused, for references that must notice a destroyed node.
  std::uint64_t id() const { return id_; }
  /// Whether a node with this address and id still exists.
  static bool exists(const Node* node, std::uint64_t id);

  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  /// Slash-separated names from the root of its tree ("Canvas/Panel/Button").
  std::string path() const;

  // --- tree ---
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* child(int index) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  void setAsFirstSibling() { setSiblingIndex(0); }
  /// Adds a new child at the end (drawn in front of its siblings).
  Node* addChild(std::unique_ptr<Node> child);
  Node* createChild(std::string name);
  /// Moves this node under a new parent. With keepWorld the world placement is kept
  /// (local values recomputed); otherwise the local values are kept.
  void setParent(Node* newParent, bool keepWorld);
  /// Direct or nested child by relative path ("Panel/Button"); includes inactive nodes.
  Node* find(std::string_view relativePath) const;
  /// First node in depth-first order (self included) with that name.
  Node* findByName(std::string_view name, bool includeInactive = true);
  Node* root();
  bool isDescendantOf(const Node* other) const;

  // --- activity ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // --- components ---
  template <typename T>
  T* addComponent();
  Component* addComponent(std::unique_ptr<Component> component);
  template <typename T>
  T* getComponent() const;
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // --- rect transform (local, relative to the parent's rect) ---
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v) { anchorMin_ = v; }
  void setAnchorMax(Vec2 v) { anchorMax_ = v; }
  void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
  void setPivot(Vec2 v) { pivot_ = v; }
  void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
  void setSizeDelta(Vec2 v) { sizeDelta_ = v; }
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  /// Size of the rect, from the anchors, the parent's size and sizeDelta.
  Vec2 rectSize() const;
  /// Lower-left corner of the rect in local units (the pivot is at the origin).
  Vec2 rectMin() const { return -rectSize().scaled(pivot_); }
  /// Sets sizeDelta so that rectSize() becomes size along both axes.
  void setRectSize(Vec2 size);

  float localZ() const { return localZ_; }
  void setLocalZ(float z) { localZ_ = z; }
  /// Position of the pivot in the parent's local space.
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) { localRotation_ = q; }
  Vec3 localEulerAngles() const { return localRotation_.toEulerDegrees(); }
  void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::fromEulerDegrees(degrees); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  // --- world placement ---
  Mat4 localMatrix() const;
  Mat4 worldMatrix() const;
  Vec3 worldPosition() const { return worldMatrix().translation(); }
  void setWorldPosition(Vec3 p);
  Quat worldRotation() const;
  Vec3 lossyScale() const;

  // --- lifetime ---
  /// Destroys the node at the end of the frame.
  void destroy();
  /// Destroys the node now; never call it on a node whose component is running this moment.
  void destroyImmediate();
  bool destroyPending() const { return destroyPending_; }
  Scene* scene() const;
  void setScene(Scene* scene) { scene_ = scene; }

  /// Starts the lifecycle of a freshly built tree that has no live parent (awake, enable).
  void goLive();
  bool live() const { return live_; }

 private:
  friend class Scene;
  void refreshActive(bool parentActive);
  void runDisable();
  void runDestroy();
  Vec2 parentSize() const;

  std::uint64_t id_;
  std::string name_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool live_ = false;  // lifecycle running: false while a tree is still being built
  bool destroyPending_ = false;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
  float localZ_ = 0;
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

/// A reference to a node that answers null once the node is gone.
class NodeHandle {
 public:
  NodeHandle() = default;
  NodeHandle(Node* node) : node_(node), id_(node ? node->id() : 0) {}  // NOLINT: implicit on purpose
  Node* get() const { return node_ && Node::exists(node_, id_) ? node_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const NodeHandle& o) const { return get() == o.get(); }

 private:
  Node* node_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace eng

#include "engine/scene/node_components.inl"
