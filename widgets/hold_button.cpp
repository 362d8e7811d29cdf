// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/hold_button.h"

#include "engine/scene/node.h"
#include "widgets/button_message.h"

void HoldButton::describe(eng::Schema<HoldButton>& s) {
  s.field("go", &HoldButton::go)
      .field("pushOnMethod", &HoldButton::pushOnMethod)
      .field("pushOffMethod", &HoldButton::pushOffMethod)
      .field("args", &HoldButton::args)
      .field("pushSize", &HoldButton::pushSize);
}
PLOMET_COMPONENT(HoldButton);

void HoldButton::awake() {
  sizeF = {1, 1, 1};
  sizeT = {pushSize, pushSize, pushSize};
}

void HoldButton::onPointerDown(eng::PointerEvent&) {
  node()->setLocalScale(sizeT);
  sendButtonMessage(go, pushOnMethod, args);
}

void HoldButton::onPointerUp(eng::PointerEvent&) {
  node()->setLocalScale(sizeF);
  sendButtonMessage(go, pushOffMethod, args);
}
