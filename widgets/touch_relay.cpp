// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/touch_relay.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/messages.h"

void TouchRelay::describe(eng::Schema<TouchRelay>& s) {
  s.field("target", &TouchRelay::target)
      .field("useOwnMethods", &TouchRelay::useOwnMethods)
      .field("ownDownMethod", &TouchRelay::ownDownMethod)
      .field("ownDragMethod", &TouchRelay::ownDragMethod)
      .field("ownUpMethod", &TouchRelay::ownUpMethod);
}
PLOMET_COMPONENT(TouchRelay);

void TouchRelay::onPointerDown(eng::PointerEvent&) { relay(downMethod()); }
void TouchRelay::onDrag(eng::PointerEvent&) { relay(dragMethod()); }
void TouchRelay::onPointerUp(eng::PointerEvent&) { relay(upMethod()); }

// The input system's pointer, not the event's: the first finger drives it.
void TouchRelay::relay(std::string_view method) {
  if (!target) return;
  eng::sendMessage(target, method, eng::runtime().input.mousePosition());
}
