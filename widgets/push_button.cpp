// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/push_button.h"

#include "widgets/button_message.h"

// Turns a completed click into one sendButtonMessage call, made from the three fields registered
// here.
void PushButton::describe(eng::Schema<PushButton>& s) {
  s.field("target", &PushButton::target)
      .field("pushMethod", &PushButton::pushMethod)
      .field("args", &PushButton::args);
}
PLOMET_COMPONENT(PushButton);

void PushButton::onPointerClick(eng::PointerEvent&) { sendButtonMessage(target, pushMethod, args); }
