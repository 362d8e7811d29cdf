// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/local_touch_relay.h"

#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_walk.h"

// Maps a screen position to a node's local coordinates by undoing the node's path to the renderer.
// The relays reach it through positionOf, where the virtual conversionCamera decides which camera
// is used. Without a rect or a renderer it returns a default Vec2.
eng::Vec2 screenToLocalPointInRect(const eng::Node* rect, eng::Vec2 screen, const eng::Camera* camera) {
  eng::Runtime& rt = eng::runtime();
  if (!rect || !rt.renderer) return {};
  int w = rt.renderer->width(), h = rt.renderer->height();
  eng::ScreenMapping m = camera ? eng::ScreenMapping::of(camera, w, h) : eng::currentMapping(rt.scenes, w, h);
  // Reads right to left, local to world to renderer. The touch must go through the same mapping m,
  // or the inverse would not lead back to the rect.
  eng::Mat4 toRenderer = m.worldToRenderer() * rect->worldMatrix();
  eng::Vec2 r = m.screenToRenderer(screen);
  return toRenderer.inverse().transformPoint({r.x, r.y, 0}).xy();
}

void CameraTouchRelay::describe(eng::Schema<CameraTouchRelay>& s) { describeFields(s); }
PLOMET_COMPONENT(CameraTouchRelay);

void CanvasTouchRelay::describe(eng::Schema<CanvasTouchRelay>& s) {
  describeFields(s);
  s.field("camera", &CanvasTouchRelay::camera);
}
PLOMET_COMPONENT(CanvasTouchRelay);

eng::Vec2 CameraTouchRelay::positionOf(const eng::PointerEvent& event) {
  lastPoint = screenToLocalPointInRect(node(), event.position, conversionCamera());
  return lastPoint;
}
