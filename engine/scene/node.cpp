// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene/node.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace eng {

namespace {
// Implements the scene tree: ownership and ordering of children, the component lifecycle and the
// rect transform. A parent owns its children through unique_ptr, so moving or deleting a node
// means taking that pointer out of the parent's list or the scene's roots. Callbacks start once a
// tree goes live; from then on, activity changes run through refreshActive, which wakes, enables
// and disables components down the tree. Positions are stored relative to anchors and turned into
// local and world matrices on request, with nothing cached. The live-node map lets handles detect
// nodes that are gone.
std::unordered_map<const Node*, std::uint64_t>& liveNodes() {
  static std::unordered_map<const Node*, std::uint64_t> map;
  return map;
}
// Counting starts at 1 because NodeHandle stores id 0 for a null node.
std::uint64_t nextNodeId = 1;
}  // namespace

Node::Node(std::string name) : id_(nextNodeId++), name_(std::move(name)) { liveNodes()[this] = id_; }

Node::~Node() {
  for (auto& c : components_) Runtime::forgetComponent(c.get());
  liveNodes().erase(this);
}

// The pointer serves only as a map key and is not dereferenced, so a dangling one may be passed.
// Comparing the id catches a new node built at a freed address.
bool Node::exists(const Node* node, std::uint64_t id) {
  auto it = liveNodes().find(node);
  return it != liveNodes().end() && it->second == id;
}

std::string Node::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

Node* Node::child(int index) const {
  return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& list = parent_->children_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  int from = siblingIndex();
  // The target is the position after removal: in [A, B, C], moving A to 1 erases it, leaving [B,
  // C], and inserts it at 1, giving [B, A, C]. Clamping makes oversized indices mean last.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
}

Node* Node::addChild(std::unique_ptr<Node> child) {
  Node* raw = child.get();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  if (live_) raw->goLive();
  return raw;
}

Node* Node::createChild(std::string name) { return addChild(std::make_unique<Node>(std::move(name))); }

void Node::setParent(Node* newParent, bool keepWorld) {
  // Moving a node below itself or its own descendant would cut the subtree off in an ownership
  // cycle, so such calls change nothing.
  if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(this))) {
    return;
  }
  if (!newParent && !scene()) {
    // Only a scene can own a root; detaching here would delete the node.
    logWarning("node ", path(), " has no scene to become a root of; it stays where it is");
    return;
  }
  // Taken before the move, while the old ancestors still determine it.
  Mat4 world = worldMatrix();
  std::unique_ptr<Node> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    self = std::move(*it);
    list.erase(it);
  } else if (Scene* s = scene()) {
    self = s->releaseRoot(this);
  }
  if (!self) return;
  bool wasLive = live_;
  // When detaching to a root, parent_ still points to the old parent here, so scene() can climb to
  // the scene although the node has already left the child list.
  Scene* oldScene = scene();
  if (newParent) {
    self->parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else if (oldScene) {
    parent_ = nullptr;
    oldScene->addRoot(std::move(self));
  }
  if (keepWorld) {
    // Solves parent * local = world for local. The first three columns are then the scaled axes,
    // so their lengths give the scale.
    Mat4 local = (parent_ ? parent_->worldMatrix().inverse() : Mat4{}) * world;
    Vec3 cx{local.m[0][0], local.m[1][0], local.m[2][0]};
    Vec3 cy{local.m[0][1], local.m[1][1], local.m[2][1]};
    Vec3 cz{local.m[0][2], local.m[1][2], local.m[2][2]};
    Vec3 scale{cx.length(), cy.length(), cz.length()};
    // Rotation from the normalised basis (shear, if any, is dropped as the common engines do).
    float r00 = cx.x / scale.x, r10 = cx.y / scale.x, r20 = cx.z / scale.x;
    float r01 = cy.x / scale.y, r11 = cy.y / scale.y, r21 = cy.z / scale.y;
    float r02 = cz.x / scale.z, r12 = cz.y / scale.z, r22 = cz.z / scale.z;
    Quat q;
    // Each branch divides by a different quaternion component, chosen to keep s well above zero.
    // Without rotation the trace is 3, s is 4 and q is (0, 0, 0, 1); a half turn about x has trace
    // -1 and takes the second branch, giving x = 1.
    float trace = r00 + r11 + r22;
    if (trace > 0) {
      float s = std::sqrt(trace + 1) * 2;
      q = {(r21 - r12) / s, (r02 - r20) / s, (r10 - r01) / s, s / 4};
    } else if (r00 > r11 && r00 > r22) {
      float s = std::sqrt(1 + r00 - r11 - r22) * 2;
      q = {s / 4, (r01 + r10) / s, (r02 + r20) / s, (r21 - r12) / s};
    } else if (r11 > r22) {
      float s = std::sqrt(1 + r11 - r00 - r22) * 2;
      q = {(r01 + r10) / s, s / 4, (r12 + r21) / s, (r02 - r20) / s};
    } else {
      float s = std::sqrt(1 + r22 - r00 - r11) * 2;
      q = {(r02 + r20) / s, (r12 + r21) / s, s / 4, (r10 - r01) / s};
    }
    localRotation_ = q;
    localScale_ = scale;
    setLocalPosition(local.translation());
  }
  if (wasLive) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

Node* Node::find(std::string_view relativePath) const {
  const Node* current = this;
  while (!relativePath.empty() && current) {
    size_t slash = relativePath.find('/');
    std::string_view part = relativePath.substr(0, slash);
    relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
    // Empty parts are skipped, so "A//B" equals "A/B" and an empty path yields the node itself.
    // Going ".." above the root ends in null.
    if (part.empty() || part == ".") continue;
    if (part == "..") { current = current->parent_; continue; }
    const Node* next = nullptr;
    for (const auto& c : current->children_) {
      if (c->name_ == part) { next = c.get(); break; }
    }
    current = next;
  }
  return const_cast<Node*>(current);
}

Node* Node::findByName(std::string_view name, bool includeInactive) {
  // Before a tree goes live activeInHierarchy_ is false throughout, so inactive nodes are pruned
  // only in live trees.
  if (!includeInactive && live_ && !activeInHierarchy_) return nullptr;
  if (name_ == name) return this;
  for (auto& c : children_) {
    if (Node* found = c->findByName(name, includeInactive)) return found;
  }
  return nullptr;
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

bool Node::isDescendantOf(const Node* other) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == other) return true;
  }
  return false;
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->scene_;
}

// --- activity and lifecycle ---

void Node::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (live_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::goLive() {
  std::vector<Node*> stack{this};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    n->live_ = true;
    // The whole subtree is marked live and inactive before any callback runs, so refreshActive
    // sees a change on each node that should become active.
    n->activeInHierarchy_ = false;
    for (auto& c : n->children_) stack.push_back(c.get());
  }
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyPending_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    if (now) {
      // Indexed because awake or onEnable may add components and reallocate the vector. One added
      // meanwhile is started by addComponent, and its flags keep this loop from starting it twice.
      for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) { c->awoken_ = true; c->awake(); }
        // Activity is tested again because awake may have deactivated the node.
        if (c->enabled_ && !c->running_ && activeInHierarchy_) { c->running_ = true; c->onEnable(); }
      }
    } else {
      for (auto& c : components_) {
        Runtime::stopRoutinesOf(c.get());
        if (c->running_) { c->running_ = false; c->onDisable(); }
      }
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

Component* Node::addComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  const ComponentType* type = detail::typeFor(typeid(*raw));
  raw->attach(this, type);
  components_.push_back(std::move(component));
  Runtime::rememberComponent(raw);
  if (live_ && activeInHierarchy_) {
    raw->awoken_ = true;
    raw->awake();
    if (raw->enabled_ && activeInHierarchy_) { raw->running_ = true; raw->onEnable(); }
  }
  return raw;
}

void Node::destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  // Within a scene the node is only queued and stays in the tree until the queue is processed;
  // without one, a live node goes at once.
  if (Scene* s = scene()) s->queueDestroy(this);
  else if (live_) destroyImmediate();
}

void Node::runDisable() {
  for (auto& c : children_) c->runDisable();
  for (auto& c : components_) {
    Runtime::stopRoutinesOf(c.get());
    if (c->running_) { c->running_ = false; c->onDisable(); }
  }
  activeInHierarchy_ = false;
}

// Runs after runDisable has covered the whole subtree, so every onDisable there precedes the first
// onDestroy. Components that never woke get no onDestroy.
void Node::runDestroy() {
  for (auto& c : children_) c->runDestroy();
  for (auto& c : components_) {
    if (c->awoken_) c->onDestroy();
  }
}

void Node::destroyImmediate() {
  if (live_) {
    runDisable();
    runDestroy();
  }
  if (Scene* s = scene()) s->forgetPendingDestroy(this);
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      // Ownership moves to a local first, so the list is already consistent when the destructor
      // runs. No member may be touched after this.
      auto self = std::move(*it);
      list.erase(it);
      return;  // self deleted here
    }
  } else if (Scene* s = scene()) {
    s->releaseRoot(this).reset();
  }
}

// --- rect transform ---

Vec2 Node::parentSize() const { return parent_ ? parent_->rectSize() : Vec2{}; }

// With a parent 800 wide, anchors 0 to 1 and sizeDelta -20, the width is 800 * 1 - 20 = 780. Equal
// anchors leave sizeDelta alone as the size.
Vec2 Node::rectSize() const { return parentSize().scaled(anchorMax_ - anchorMin_) + sizeDelta_; }

void Node::setRectSize(Vec2 size) { sizeDelta_ = size - parentSize().scaled(anchorMax_ - anchorMin_); }

Vec2 Node::offsetMin() const { return anchoredPosition_ - sizeDelta_.scaled(pivot_); }

Vec2 Node::offsetMax() const { return anchoredPosition_ + sizeDelta_.scaled(Vec2{1, 1} - pivot_); }

// Moves the lower-left corner and keeps offsetMax. With pivot 0.5, size 100 and position 0,
// setting -30 gives offset 20, size 80 and position 10, so the edges are -30 and 50.
void Node::setOffsetMin(Vec2 value) {
  Vec2 offset = value - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += offset.scaled(Vec2{1, 1} - pivot_);
}

void Node::setOffsetMax(Vec2 value) {
  Vec2 offset = value - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += offset.scaled(pivot_);
}

Vec3 Node::localPosition() const {
  if (!parent_) return {anchoredPosition_.x, anchoredPosition_.y, localZ_};
  // The anchor reference point: where the pivot sits when anchoredPosition is zero.
  Vec2 ps = parent_->rectSize();
  Vec2 parentMin = -ps.scaled(parent_->pivot_);
  // For a parent 200 wide with pivot 0.5 and both anchors at 0, parentMin and the reference are
  // -100; an anchoredPosition of 30 then gives x = -70.
  Vec2 anchorRef = parentMin + ps.scaled(anchorMin_ + (anchorMax_ - anchorMin_).scaled(pivot_));
  Vec2 p = anchorRef + anchoredPosition_;
  return {p.x, p.y, localZ_};
}

void Node::setLocalPosition(Vec3 p) {
  Vec3 current = localPosition();
  // Adding the difference cancels the anchor reference, so it need not be computed here.
  anchoredPosition_ += Vec2{p.x - current.x, p.y - current.y};
  localZ_ = p.z;
}

Mat4 Node::localMatrix() const { return Mat4::trs(localPosition(), localRotation_, localScale_); }

Mat4 Node::worldMatrix() const {
  Mat4 m = localMatrix();
  // Ancestors multiply from the left, so a point passes through the node's own transform first and
  // the root's last.
  for (const Node* n = parent_; n; n = n->parent_) m = n->localMatrix() * m;
  return m;
}

void Node::setWorldPosition(Vec3 p) {
  Vec3 local = parent_ ? parent_->worldMatrix().inverse().transformPoint(p) : p;
  setLocalPosition(local);
}

Quat Node::worldRotation() const {
  Quat q = localRotation_;
  for (const Node* n = parent_; n; n = n->parent_) q = n->localRotation_ * q;
  return q;
}

// Multiplies scales per axis and ignores rotation, so it is inexact where a rotated node sits
// under an unevenly scaled ancestor.
Vec3 Node::lossyScale() const {
  Vec3 s = localScale_;
  for (const Node* n = parent_; n; n = n->parent_) s = s.scaled(n->localScale_);
  return s;
}

}  // namespace eng
