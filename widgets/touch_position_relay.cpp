// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/touch_position_relay.h"

#include "engine/scene/messages.h"
#include "engine/ui/event_system.h"

void TouchPositionRelay::describe(eng::Schema<TouchPositionRelay>& s) { describeFields(s); }
PLOMET_COMPONENT(TouchPositionRelay);

void TouchPositionRelay::onPointerDown(eng::PointerEvent& event) { relay(orgMethod_Down, event); }
void TouchPositionRelay::onDrag(eng::PointerEvent& event) { relay(orgMethod_Drag, event); }
void TouchPositionRelay::onPointerUp(eng::PointerEvent& event) { relay(orgMethod_Over, event); }

eng::Vec2 TouchPositionRelay::positionOf(const eng::PointerEvent& event) { return event.position; }

void TouchPositionRelay::relay(std::string_view method, const eng::PointerEvent& event) {
  if (!call_PushBtn || method.empty()) return;
  eng::sendMessage(call_PushBtn, method, positionOf(event));
}
