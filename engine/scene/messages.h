// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named messages: delivering one to a node calls every handler of that name on its components.

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component_type.h"

namespace eng {

class Node;

/// Calls every running component's handler named `name` on the node; returns how many ran.
/// A handler that takes an argument receives the given one (empty text, zero position if the
/// message carries none); a handler without argument ignores what is sent.
int sendMessage(Node* node, std::string_view name, const MessageArgument& argument = {});
int sendMessage(Node* node, std::string_view name, std::string_view text);
int sendMessage(Node* node, std::string_view name, Vec2 position);

}  // namespace eng
