// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/push_button_custom_touch.h"

#include "engine/scene/node.h"
#include "ui/button_message.h"

// Holds a button at its pressed scale from pointer down to pointer up and sends go one message at
// each edge, with no per-frame work. awake derives the pressed scale from pushSize, so a later
// change of that field has no effect until awake runs again.
void pushButtonCustomTouch::describe(eng::Schema<pushButtonCustomTouch>& s) {
  s.field("go", &pushButtonCustomTouch::go)
      .field("pushOnMethod", &pushButtonCustomTouch::pushOnMethod)
      .field("pushOffMethod", &pushButtonCustomTouch::pushOffMethod)
      .field("args", &pushButtonCustomTouch::args)
      .field("pushSize", &pushButtonCustomTouch::pushSize);
}
PLOMET_COMPONENT(pushButtonCustomTouch);

void pushButtonCustomTouch::awake() {
  sizeF = {1, 1, 1};
  sizeT = {pushSize, pushSize, pushSize};
}

void pushButtonCustomTouch::onPointerDown(eng::PointerEvent&) {
  // The scale changes before the message goes out, so the receiver finds the button already
  // pressed.
  node()->setLocalScale(sizeT);
  sendButtonMessage(go, pushOnMethod, args);
}

void pushButtonCustomTouch::onPointerUp(eng::PointerEvent&) {
  node()->setLocalScale(sizeF);
  sendButtonMessage(go, pushOffMethod, args);
}
