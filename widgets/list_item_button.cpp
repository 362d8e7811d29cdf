// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/list_item_button.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/button_message.h"

// Plays a click as a timed pulse. onPointerClick rewinds phase and sends pushMethod; update
// advances phase, takes the scale from its sine and sends endMethod at the end. A click that
// restarts a pulse sends pushMethod again, but endMethod follows only once, after the last
// restart.
void ListItemButton::describe(eng::Schema<ListItemButton>& s) {
  s.field("target", &ListItemButton::target)
      .field("pushMethod", &ListItemButton::pushMethod)
      .field("endMethod", &ListItemButton::endMethod)
      .field("args", &ListItemButton::args)
      .field("pushSize", &ListItemButton::pushSize)
      .field("pushEffectTime", &ListItemButton::pushEffectTime)
      .field("ignoreClicksWhilePulsing", &ListItemButton::ignoreClicksWhilePulsing);
}
PLOMET_COMPONENT(ListItemButton);

void ListItemButton::awake() {
  // update divides by effectSeconds, so a zero or negative time is replaced by the default.
  effectSeconds = pushEffectTime > 0 ? pushEffectTime : kDefaultEffectSeconds;
  restScale = {1, 1, 1};
  pressedScale = {pushSize, pushSize, pushSize};
}

void ListItemButton::onPointerClick(eng::PointerEvent&) {
  if (ignoreClicksWhilePulsing && pulsing) return;
  node()->setLocalScale(restScale);
  phase = 0;
  pulsing = true;
  sendButtonMessage(target, pushMethod, args);
}

void ListItemButton::update() {
  if (!pulsing) return;
  // With an effect of 0.1 s, a frame of 0.05 s advances phase by half of pi, where the sine is 1
  // and the button has its full pressed size.
  phase += kPulseEndPhase * eng::gameTime().deltaTime / effectSeconds;
  if (phase >= kPulseEndPhase) {
    node()->setLocalScale(restScale);
    // Cleared before the message, so a handler that looks at pulsing finds the pulse over.
    pulsing = false;
    sendButtonMessage(target, endMethod, args);
    return;
  }
  const float swell = std::clamp(std::sin(phase), 0.0f, 1.0f);
  node()->setLocalScale(restScale + (pressedScale - restScale) * swell);
}
