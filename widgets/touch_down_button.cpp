// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/touch_down_button.h"

#include "widgets/button_message.h"

void TouchDownButton::describe(eng::Schema<TouchDownButton>& s) {
  s.field("go", &TouchDownButton::go)
      .field("pushButtonDownMethod", &TouchDownButton::pushButtonDownMethod)
      .field("args", &TouchDownButton::args);
}
PLOMET_COMPONENT(TouchDownButton);

void TouchDownButton::onPointerDown(eng::PointerEvent&) {
  sendButtonMessage(go, pushButtonDownMethod, args);
}
