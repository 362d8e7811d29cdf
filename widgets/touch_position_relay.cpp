// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/touch_position_relay.h"

#include "engine/scene/messages.h"
#include "engine/ui/event_system.h"

// Forwards three pointer events through relay, which sends the target the method name set for that
// event and the point from positionOf. A subclass can override positionOf to send a different
// point.
void TouchPositionRelay::describe(eng::Schema<TouchPositionRelay>& s) { describeFields(s); }
PLOMET_COMPONENT(TouchPositionRelay);

void TouchPositionRelay::onPointerDown(eng::PointerEvent& event) { relay(downMethod, event); }
void TouchPositionRelay::onDrag(eng::PointerEvent& event) { relay(dragMethod, event); }
void TouchPositionRelay::onPointerUp(eng::PointerEvent& event) { relay(upMethod, event); }

eng::Vec2 TouchPositionRelay::positionOf(const eng::PointerEvent& event) { return event.position; }

void TouchPositionRelay::relay(std::string_view method, const eng::PointerEvent& event) {
  // An empty name silences its event alone: with only `upMethod` set, downs and drags are dropped.
  if (!target || method.empty()) return;
  eng::sendMessage(target, method, positionOf(event));
}
