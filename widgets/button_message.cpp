// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/button_message.h"

#include "engine/scene/messages.h"

// Delivers a handler call by name, choosing the send without an argument when args is empty.
void sendButtonMessage(eng::Node* target, std::string_view method, std::string_view args) {
  if (!target || method.empty()) return;
  if (args.empty()) eng::sendMessage(target, method);
  else eng::sendMessage(target, method, args);
}
