// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inputter_touch_pos_local.h"

#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_walk.h"

eng::Vec2 screenToLocalPointInRect(const eng::Node* rect, eng::Vec2 screen, const eng::Camera* camera) {
  eng::Runtime& rt = eng::runtime();
  // The zero point returned here is also the rect's own origin, so a caller cannot tell the two
  // apart.
  if (!rect || !rt.renderer) return {};
  int w = rt.renderer->width(), h = rt.renderer->height();
  eng::ScreenMapping m = camera ? eng::ScreenMapping::of(camera, w, h) : eng::currentMapping(rt.scenes, w, h);
  // Maps the rect's local space through world to renderer space; the inverse then takes the touch
  // back. For an unscaled, unrotated rect with its origin at renderer (100, 50), a touch at (130,
  // 40) gives (30, -10).
  eng::Mat4 toRenderer = m.worldToRenderer() * rect->worldMatrix();
  eng::Vec2 r = m.screenToRenderer(screen);
  return toRenderer.inverse().transformPoint({r.x, r.y, 0}).xy();
}

void inputterTouchPosV2::describe(eng::Schema<inputterTouchPosV2>& s) { describeFields(s); }
PLOMET_COMPONENT(inputterTouchPosV2);

void inputterTouchPosV3::describe(eng::Schema<inputterTouchPosV3>& s) {
  describeFields(s);
  s.field("cam", &inputterTouchPosV3::cam);
}
PLOMET_COMPONENT(inputterTouchPosV3);

void inputterTouchPosV2::start() { rec = node(); }

eng::Vec2 inputterTouchPosV2::positionOf(const eng::PointerEvent& event) {
  // Falls back to the own node for a touch that arrives before start() has filled `rec`.
  v2 = screenToLocalPointInRect(rec ? rec : node(), event.position, camera());
  return v2;
}
