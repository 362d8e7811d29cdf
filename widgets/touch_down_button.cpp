// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/touch_down_button.h"

#include "widgets/button_message.h"

// Passes each touch-down straight to sendButtonMessage with the fields registered here, without
// waiting for the finger to lift.
void TouchDownButton::describe(eng::Schema<TouchDownButton>& s) {
  s.field("target", &TouchDownButton::target)
      .field("downMethod", &TouchDownButton::downMethod)
      .field("args", &TouchDownButton::args);
}
PLOMET_COMPONENT(TouchDownButton);

void TouchDownButton::onPointerDown(eng::PointerEvent&) {
  sendButtonMessage(target, downMethod, args);
}
