// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/touch_relay.h"

#include "engine/ui/event_system.h"
#include "engine/scene/messages.h"

void TouchRelay::describe(eng::Schema<TouchRelay>& s) {
  s.field("target", &TouchRelay::target)
      .field("useOwnMethods", &TouchRelay::useOwnMethods)
      .field("ownDownMethod", &TouchRelay::ownDownMethod)
      .field("ownDragMethod", &TouchRelay::ownDragMethod)
      .field("ownUpMethod", &TouchRelay::ownUpMethod);
}
PLOMET_COMPONENT(TouchRelay);

void TouchRelay::onPointerDown(eng::PointerEvent& event) {
  if (driving_.press(event.pointerId)) relay(downMethod(), event);
}
void TouchRelay::onDrag(eng::PointerEvent& event) {
  if (driving_.move(event.pointerId)) relay(dragMethod(), event);
}
void TouchRelay::onPointerUp(eng::PointerEvent& event) {
  if (driving_.release(event.pointerId)) relay(upMethod(), event);
}

// The event's own finger, not the input system's pointer, which follows the first finger
// down and so would report a resting finger instead of the one that moves.
void TouchRelay::relay(std::string_view method, const eng::PointerEvent& event) {
  if (!target) return;
  eng::sendMessage(target, method, event.position);
}
