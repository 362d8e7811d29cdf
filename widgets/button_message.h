// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every push button calls its handler: by name on its target, with the button's text
// argument only when there is one.

#include <string_view>

namespace eng {
class Node;
}

/// Calls `method` on `target`'s components; nothing without a target or a name. A non-empty
/// `args` is passed as text, an empty one calls the handler without argument.
void sendButtonMessage(eng::Node* target, std::string_view method, std::string_view args);
