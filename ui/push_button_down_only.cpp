// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/push_button_down_only.h"

#include "ui/button_message.h"

// Forwards each pointer-down straight to go as pushButtonDownMethod with args; it keeps no press
// state and does not wait for a release.
void pushButtonDownOnly::describe(eng::Schema<pushButtonDownOnly>& s) {
  s.field("go", &pushButtonDownOnly::go)
      .field("pushButtonDownMethod", &pushButtonDownOnly::pushButtonDownMethod)
      .field("args", &pushButtonDownOnly::args);
}
PLOMET_COMPONENT(pushButtonDownOnly);

void pushButtonDownOnly::onPointerDown(eng::PointerEvent&) {
  sendButtonMessage(go, pushButtonDownMethod, args);
}
