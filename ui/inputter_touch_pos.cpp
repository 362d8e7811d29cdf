// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/inputter_touch_pos.h"

#include "engine/scene/messages.h"
#include "engine/ui/event_system.h"

// The field list is a template so that derived relays can register these same fields on their own
// schema type.
void inputterTouchPos::describe(eng::Schema<inputterTouchPos>& s) { describeFields(s); }
PLOMET_COMPONENT(inputterTouchPos);

void inputterTouchPos::onPointerDown(eng::PointerEvent& event) { relay(orgMethod_Down, event); }
void inputterTouchPos::onDrag(eng::PointerEvent& event) { relay(orgMethod_Drag, event); }
void inputterTouchPos::onPointerUp(eng::PointerEvent& event) { relay(orgMethod_Over, event); }

eng::Vec2 inputterTouchPos::positionOf(const eng::PointerEvent& event) { return event.position; }

void inputterTouchPos::relay(std::string_view method, const eng::PointerEvent& event) {
  // There are no default names here: an event whose name is empty is dropped, before positionOf is
  // asked for a point.
  if (!call_PushBtn || method.empty()) return;
  eng::sendMessage(call_PushBtn, method, positionOf(event));
}
