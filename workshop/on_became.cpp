// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/on_became.h"

#include "app/shared_components.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/messages.h"

// Checks every frame whether its node is on screen, and at the first sight of it messages ctrl and
// destroys the node.
PLOMET_COMPONENT(OnBecame);

void OnBecame::update() {
  // The pending check keeps an update that comes after destroy() from sending the message a second
  // time.
  if (node()->destroyPending() || !isOnScreen(node())) return;
  if (ctrl) eng::sendMessage(ctrl, kMessage);
  node()->destroy();
}
