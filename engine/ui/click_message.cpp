// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/click_message.h"

#include "engine/scene/messages.h"
#include "engine/scene/node.h"

namespace eng {

// Turns a click on the node into a message send. The fields come from the scene data, and the
// click handler picks the receiver and whether the text goes along.
void ClickMessage::describe(Schema<ClickMessage>& s) {
  s.field("target", &ClickMessage::target)
      .field("handler", &ClickMessage::handler)
      .field("argument", &ClickMessage::argument)
      .field("sendArgument", &ClickMessage::sendArgument);
}
PLOMET_COMPONENT(ClickMessage);

void ClickMessage::onPointerClick(PointerEvent&) {
  Node* to = target ? target : node();
  // The flag decides, not the text: an empty argument is still sent.
  if (sendArgument) sendMessage(to, handler, std::string_view(argument));
  else sendMessage(to, handler);
}

}  // namespace eng
