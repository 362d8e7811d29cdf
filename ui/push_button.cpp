// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/push_button.h"

#include "ui/button_message.h"

void pushButton::describe(eng::Schema<pushButton>& s) {
  s.field("go", &pushButton::go).field("pushMethod", &pushButton::pushMethod).field("args", &pushButton::args);
}
PLOMET_COMPONENT(pushButton);

// Fields are read at the click itself; with no `go` or an empty `pushMethod`, sendButtonMessage
// does nothing.
void pushButton::onPointerClick(eng::PointerEvent&) { sendButtonMessage(go, pushMethod, args); }
