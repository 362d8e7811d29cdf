// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/first_sight_marker.h"

#include "widgets/small_components.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/messages.h"

// Polls visibility once a frame; the pending-destroy check keeps the message from going out again
// once destroy() was called.
PLOMET_COMPONENT(FirstSightMarker);

void FirstSightMarker::update() {
  if (node()->destroyPending() || !isOnScreen(node())) return;
  if (listener) eng::sendMessage(listener, kMessage);
  node()->destroy();
}
