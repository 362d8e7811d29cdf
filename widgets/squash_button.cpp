// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/squash_button.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/button_message.h"

// Sends the button's message on touch-down and plays one squash of the node along half a sine
// wave. awake takes the rest scale and derives the squashed one from it; a touch in mid-movement
// starts the wave again and sends the message again.
void SquashButton::describe(eng::Schema<SquashButton>& s) {
  s.field("target", &SquashButton::target)
      .field("pushMethod", &SquashButton::pushMethod)
      .field("args", &SquashButton::args)
      .field("pushSize", &SquashButton::pushSize)
      .field("pushEffectTime", &SquashButton::pushEffectTime);
}
PLOMET_COMPONENT(SquashButton);

void SquashButton::awake() {
  effectSeconds = pushEffectTime > 0 ? pushEffectTime : kDefaultEffectSeconds;
  restScale = node()->localScale();
  squashedScale = {1, restScale.y * pushSize, 1};
}

void SquashButton::onPointerDown(eng::PointerEvent&) {
  phase = 0;
  moving = true;
  sendButtonMessage(target, pushMethod, args);
}

void SquashButton::update() {
  if (!moving) return;
  phase += kMovementEndPhase * eng::gameTime().deltaTime / effectSeconds;
  // The last step usually passes π, where the sine turns negative; the clamp makes it 0, so the
  // node ends exactly at its rest scale.
  const float swell = std::clamp(std::sin(phase), 0.0f, 1.0f);
  node()->setLocalScale(restScale + (squashedScale - restScale) * swell);
  if (phase >= kMovementEndPhase) moving = false;
}
