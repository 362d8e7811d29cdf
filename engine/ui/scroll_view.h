// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vertical scrolling area: a finger dragged anywhere over its rect moves its content node,
// the content coasts on after the finger lifts and slows to a stop, and it never moves past
// either end. The content is a child anchored to the top of the view (pivot at its top), so
// its anchored y is the scroll offset: 0 shows the top, contentHeight - viewHeight the bottom.
// A finger put down on the view stops the coasting (and, when it was fast, says so, so that
// items can ignore that touch); the mouse wheel turned over it scrolls it too.
//
// The view needs a raycast target over its whole rect (a clear Image) so drags in the gaps
// between items reach it; items that only take clicks lose their click once a drag begins.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

class ScrollView : public Component {
 public:
  /// The node that moves.
  Node* content = nullptr;
  /// Share of the coasting speed left after one second (0.135: a quick, soft stop).
  float decelerationRate = 0.135f;
  /// Coasting below this speed, in units per second, stops.
  float stopSpeed = 20;
  /// Units scrolled per wheel notch.
  float wheelStep = 120;
  /// A finger put down while the content coasts faster than this (units per second) only
  /// stops it; items should not take that touch as a tap.
  float tapStopSpeed = 300;

  static void describe(Schema<ScrollView>& s);
  unsigned pointerHandlers() const override { return kHandlesDrag | kHandlesScroll; }
  void onBeginDrag(PointerEvent& event) override;
  void onDrag(PointerEvent& event) override;
  void onEndDrag(PointerEvent& event) override;
  void onScroll(PointerEvent& event) override;
  void lateUpdate() override;

  /// The scroll offset, 0 at the top.
  float scroll() const;
  /// Moves to `offset`, kept within the ends, and stops any coasting.
  void setScroll(float offset);
  /// The largest offset: how much of the content does not fit in the view.
  float maxScroll() const;
  float viewHeight() const;
  /// Coasting speed in units per second (positive: the content moves up).
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  /// Whether the latest finger put down on the view stopped a fast coast.
  bool pressStoppedCoasting() const { return pressStoppedCoasting_; }

  /// The speed after coasting `seconds` at `speed`: exponential decay, zero below `stop`.
  static float coast(float speed, float seconds, float rate, float stop);

 private:
  /// The screen point in the view's local units.
  float localY(Vec2 screen) const;
  /// Puts the content at `offset` clamped to the ends; true when the clamp cut it.
  bool place(float offset);
  bool contains(Vec2 screen) const;
  bool pressedOnView() const;

  bool dragging_ = false;
  bool pressStoppedCoasting_ = false;
  float dragLastY_ = 0;
  float velocity_ = 0;
  float lastScroll_ = 0;
};

}  // namespace eng
