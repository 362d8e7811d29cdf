// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Behaviour attached to a node. The engine calls the lifecycle hooks at fixed moments:
// awake when the node first becomes active, onEnable/onDisable with the effective active flag,
// start before the first update, update and lateUpdate once per frame, onDestroy at the end.

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

class Node;
class Routine;
struct PointerEvent;
class ComponentType;

/// Which pointer events a component wants; the event system bubbles each to the nearest one.
enum PointerHandler : unsigned {
  kHandlesDown = 1,
  kHandlesUp = 2,
  kHandlesClick = 4,
  kHandlesDrag = 8,  // begin drag, drag and end drag
  kHandlesScroll = 16,  // the mouse wheel turned over it
};

class Component {
 public:
  virtual ~Component() = default;

  Node* node() const { return node_; }
  /// The registered type; null only for a class that was never registered with
  /// PLOMET_COMPONENT (such a component gets no messages and no fields from files).
  const ComponentType* type() const { return type_; }

  /// The component's own switch; it runs only when enabled and its node is active.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDestroy() {}

  virtual unsigned pointerHandlers() const { return 0; }
  virtual void onPointerDown(PointerEvent&) {}
  virtual void onPointerUp(PointerEvent&) {}
  virtual void onPointerClick(PointerEvent&) {}
  virtual void onBeginDrag(PointerEvent&) {}
  virtual void onDrag(PointerEvent&) {}
  virtual void onEndDrag(PointerEvent&) {}
  virtual void onScroll(PointerEvent&) {}

  /// Starts a routine owned by this component's node: it stops when the node is deactivated
  /// or destroyed.
  void startRoutine(Routine routine);
  /// Stops every routine this component started.
  void stopAllRoutines();

 private:
  friend class Node;
  friend class ComponentType;
  friend class Scene;
  friend class SceneManager;
  void attach(Node* node, const ComponentType* type) { node_ = node; type_ = type; }

  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;  // between onEnable and onDisable
  bool started_ = false;
};

}  // namespace eng
