// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/touch_relay.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/messages.h"

void TouchRelay::describe(eng::Schema<TouchRelay>& s) {
  s.field("call_PushBtn", &TouchRelay::call_PushBtn)
      .field("useOrgMethod", &TouchRelay::useOrgMethod)
      .field("orgMethod_Down", &TouchRelay::orgMethod_Down)
      .field("orgMethod_Drag", &TouchRelay::orgMethod_Drag)
      .field("orgMethod_Over", &TouchRelay::orgMethod_Over);
}
PLOMET_COMPONENT(TouchRelay);

void TouchRelay::onPointerDown(eng::PointerEvent&) { relay(downMethod()); }
void TouchRelay::onDrag(eng::PointerEvent&) { relay(dragMethod()); }
void TouchRelay::onPointerUp(eng::PointerEvent&) { relay(overMethod()); }

// The input system's pointer, not the event's: the first finger drives it.
void TouchRelay::relay(std::string_view method) {
  if (!call_PushBtn) return;
  eng::sendMessage(call_PushBtn, method, eng::runtime().input.mousePosition());
}
