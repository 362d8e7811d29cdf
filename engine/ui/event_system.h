// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pointer events for the UI: each finger's topmost raycast target under it is found, events
// bubble to the nearest node with a handler, up goes to the element that was pressed wherever
// the finger lifts, and click only when down and up hit the same element. A turn of the mouse
// wheel goes the same way from the target under the mouse pointer to the nearest scroll
// handler, so it scrolls what the pointer is over and nothing covered by another element.

#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace eng {

class Node;
class Input;
class SceneManager;

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 delta;
  Vec2 pressPosition;
  NodeHandle pressed;  // node that received down (or would have clicked)
  NodeHandle hit;      // topmost raycast target under the pointer now
  bool dragging = false;
  float scroll = 0;    // wheel notches (scroll events), positive away from the user
};

class EventSystem {
 public:
  /// Pixels a finger must travel before a drag begins.
  static constexpr float kDragThreshold = 10;

  /// Processes this frame's touches against the drawn tree.
  void process(const Input& input, const SceneManager& scenes, const ScreenMapping& mapping);
  /// Whether the finger's current position is over a UI raycast target.
  bool isPointerOverUI(int pointerId) const;
  bool isAnyPointerOverUI() const;
  /// The topmost UI raycast target at a screen point, or null.
  static Node* raycast(const SceneManager& scenes, const ScreenMapping& mapping, Vec2 screen);
  /// Forgets every pointer (scene change).
  void reset() { pointers_.clear(); }

 private:
  struct PointerState {
    PointerEvent event;
    NodeHandle dragTarget;
    bool eligibleForClick = false;
    bool overUI = false;
  };
  void release(PointerState& p, const SceneManager& scenes);

  std::map<int, PointerState> pointers_;
};

}  // namespace eng
