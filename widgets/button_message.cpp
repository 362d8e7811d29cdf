// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/button_message.h"

#include "engine/scene/messages.h"

void sendButtonMessage(eng::Node* go, std::string_view method, std::string_view args) {
  if (!go || method.empty()) return;
  if (args.empty()) eng::sendMessage(go, method);
  else eng::sendMessage(go, method, args);
}
