// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inputter.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/messages.h"

void inputter::describe(eng::Schema<inputter>& s) {
  s.field("call_PushBtn", &inputter::call_PushBtn)
      .field("useOrgMethod", &inputter::useOrgMethod)
      .field("orgMethod_Down", &inputter::orgMethod_Down)
      .field("orgMethod_Drag", &inputter::orgMethod_Drag)
      .field("orgMethod_Over", &inputter::orgMethod_Over);
}
PLOMET_COMPONENT(inputter);

// Names are chosen at each event, so a change to `useOrgMethod` counts from the next one. With it
// set and `orgMethod_Drag` empty, a drag still sends "MDrag".
void inputter::onPointerDown(eng::PointerEvent&) { relay(downMethod()); }
void inputter::onDrag(eng::PointerEvent&) { relay(dragMethod()); }
// The "over" name marks the end of the touch, not a pointer hovering on the element.
void inputter::onPointerUp(eng::PointerEvent&) { relay(overMethod()); }

// The input system's pointer, not the event's: the first finger drives it.
void inputter::relay(std::string_view method) {
  if (!call_PushBtn) return;
  eng::sendMessage(call_PushBtn, method, eng::runtime().input.mousePosition());
}
