// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_walk.h"

namespace eng {
namespace {
/// How quickly the measured drag speed follows the finger (per second), so a flick is judged
/// by its last moments and a finger held still before lifting leaves no speed behind.
constexpr float kVelocityFollow = 10;

// Goes from screen to renderer pixels, then back through the inverse of the node's own placement,
// so scaled canvases give distances in the node's units. Without a renderer it yields the origin.
Vec2 localPoint(const Node* node, Vec2 screen) {
  Runtime& rt = runtime();
  if (!rt.renderer) return {};
  ScreenMapping m = currentMapping(rt.scenes, rt.renderer->width(), rt.renderer->height());
  Mat4 toRenderer = m.worldToRenderer() * node->worldMatrix();
  Vec2 r = m.screenToRenderer(screen);
  return toRenderer.inverse().transformPoint({r.x, r.y, 0}).xy();
}
}  // namespace

void ScrollView::describe(Schema<ScrollView>& s) {
  s.field("content", &ScrollView::content)
      .field("decelerationRate", &ScrollView::decelerationRate)
      .field("stopSpeed", &ScrollView::stopSpeed)
      .field("wheelStep", &ScrollView::wheelStep)
      .field("tapStopSpeed", &ScrollView::tapStopSpeed);
}
PLOMET_COMPONENT(ScrollView);

// Raising the rate to the elapsed time makes the decay independent of the frame rate: at rate
// 0.135 a speed of 1000 falls to 135 after one second, whether in one step or many. The clamp
// keeps the speed from growing.
float ScrollView::coast(float speed, float seconds, float rate, float stop) {
  float next = speed * std::pow(std::clamp(rate, 0.0f, 1.0f), seconds);
  return std::fabs(next) < stop ? 0 : next;
}

float ScrollView::scroll() const { return content ? content->anchoredPosition().y : 0; }
float ScrollView::viewHeight() const { return node()->rectSize().y; }
float ScrollView::maxScroll() const {
  return content ? std::max(0.0f, content->rectSize().y - viewHeight()) : 0;
}

// With content 1000 high in a view of 600 the largest offset is 400, so place(450) puts it at 400
// and returns true, which lateUpdate takes as having hit an end.
bool ScrollView::place(float offset) {
  if (!content) return false;
  float kept = std::clamp(offset, 0.0f, maxScroll());
  content->setAnchoredPosition({content->anchoredPosition().x, kept});
  return kept != offset;
}

void ScrollView::setScroll(float offset) {
  place(offset);
  velocity_ = 0;
  // Without this, a jump made during a drag would be measured as finger speed in the next
  // lateUpdate.
  lastScroll_ = scroll();
}

float ScrollView::localY(Vec2 screen) const { return localPoint(node(), screen).y; }

void ScrollView::onBeginDrag(PointerEvent& event) {
  dragging_ = true;
  dragLastY_ = localY(event.position);
  velocity_ = 0;
  lastScroll_ = scroll();
}

void ScrollView::onDrag(PointerEvent& event) {
  if (!dragging_) return;
  float y = localY(event.position);
  // The finger is measured in the view's space, which does not move with the content. An upward
  // move raises the offset by the same distance.
  place(scroll() + (y - dragLastY_));
  // Updated even when the clamp held the content, so a finger that overshot an end and turns back
  // moves it at once.
  dragLastY_ = y;
}

void ScrollView::onEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::onScroll(PointerEvent& event) {
  if (dragging_) return;  // the finger holding the content wins
  // A notch away from the user (positive) shows what is above.
  place(scroll() - event.scroll * wheelStep);
  velocity_ = 0;
  lastScroll_ = scroll();
}

bool ScrollView::contains(Vec2 screen) const {
  Vec2 p = localPoint(node(), screen) - node()->rectMin();
  Vec2 size = node()->rectSize();
  return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

// Looks at raw touches because a press has to stop the coasting before any drag has begun.
bool ScrollView::pressedOnView() const {
  for (const Touch& t : runtime().input.touches()) {
    if (t.phase == TouchPhase::began && contains(t.position)) return true;
  }
  return false;
}

void ScrollView::lateUpdate() {
  if (!content) return;
  Runtime& rt = runtime();
  float dt = rt.time.deltaTime;
  if (dragging_) {
    if (dt > 0) {
      float measured = (scroll() - lastScroll_) / dt;
      // Closes part of the gap each frame: at 60 frames per second about a sixth of it. The cap of
      // 1 keeps a frame longer than 0.1 s from overshooting the measured speed.
      velocity_ += (measured - velocity_) * std::min(1.0f, kVelocityFollow * dt);
    }
  } else if (pressedOnView()) {
    // Must be read before the speed is cleared. Each new press on the view rewrites it, so a press
    // on slow or resting content resets it to false.
    pressStoppedCoasting_ = std::fabs(velocity_) > tapStopSpeed;
    velocity_ = 0;
  } else {
    if (velocity_ != 0) {
      velocity_ = coast(velocity_, dt, decelerationRate, stopSpeed);
      if (place(scroll() + velocity_ * dt)) velocity_ = 0;  // an end stops it dead
    } else {
      place(scroll());  // keeps the offset within the ends when the content shrinks
    }
  }
  // Drag events move the content between two updates, so the next measured speed covers just the
  // movement since this point.
  lastScroll_ = scroll();
}

}  // namespace eng
