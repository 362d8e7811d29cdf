// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/hold_button.h"

#include "engine/scene/node.h"
#include "widgets/button_message.h"

// Turns pointer down and up into two messages to the same target with the same args, swapping the
// node between two scales prepared in awake.
void HoldButton::describe(eng::Schema<HoldButton>& s) {
  s.field("target", &HoldButton::target)
      .field("pushOnMethod", &HoldButton::pushOnMethod)
      .field("pushOffMethod", &HoldButton::pushOffMethod)
      .field("args", &HoldButton::args)
      .field("pushSize", &HoldButton::pushSize);
}
PLOMET_COMPONENT(HoldButton);

void HoldButton::awake() {
  restScale = {1, 1, 1};
  // pushSize is an absolute scale on all three axes, not a factor on the node's own scale; release
  // always sets 1.
  pressedScale = {pushSize, pushSize, pushSize};
}

void HoldButton::onPointerDown(eng::PointerEvent&) {
  node()->setLocalScale(pressedScale);
  sendButtonMessage(target, pushOnMethod, args);
}

void HoldButton::onPointerUp(eng::PointerEvent&) {
  node()->setLocalScale(restScale);
  sendButtonMessage(target, pushOffMethod, args);
}
