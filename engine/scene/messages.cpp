// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/scene/messages.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace eng {

// Delivers a named message in two passes: the first gathers the node's running components whose
// type has a handler of that name, the second calls each handler with the argument its own
// declaration asks for. The text and position overloads only pack their value and forward here. A
// null node counts as no receivers.
int sendMessage(Node* node, std::string_view name, const MessageArgument& argument) {
  if (!node) return 0;
  std::vector<Component*> receivers;
  for (const auto& c : node->components()) {
    if (c->isActiveAndEnabled() && c->type() && c->type()->message(name)) receivers.push_back(c.get());
  }
  int count = 0;
  for (Component* c : receivers) {
    if (!Runtime::isAlive(c)) continue;  // a handler may have destroyed its neighbours
    const MessageHandler* h = c->type()->message(name);
    switch (h->argument) {
      case MessageHandler::Argument::none: h->noArgument(*c); break;
      case MessageHandler::Argument::text: h->withText(*c, argument.text); break;
      case MessageHandler::Argument::position: h->withPosition(*c, argument.position); break;
    }
    ++count;
  }
  // A count of zero means that no handler has run, so nothing here has destroyed the node and its
  // path can still be read.
  if (count == 0) logInfo("message \"", name, "\" to ", node->path(), " has no receiver");
  return count;
}

int sendMessage(Node* node, std::string_view name, std::string_view text) {
  MessageArgument a;
  a.kind = MessageHandler::Argument::text;
  a.text = std::string(text);
  return sendMessage(node, name, a);
}

int sendMessage(Node* node, std::string_view name, Vec2 position) {
  MessageArgument a;
  a.kind = MessageHandler::Argument::position;
  a.position = position;
  return sendMessage(node, name, a);
}

}  // namespace eng
