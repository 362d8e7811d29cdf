// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/push_button_up_down.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "ui/button_message.h"

// Plays one squash or stretch per touch: awake fixes the rest and target scales, pointer-down
// rewinds the phase and sends the message, and update moves the scale along a half sine until the
// phase reaches PI2. A touch during the movement starts it over from the rest scale.
void PushButtonUpDown::describe(eng::Schema<PushButtonUpDown>& s) {
  s.field("go", &PushButtonUpDown::go)
      .field("pushMethod", &PushButtonUpDown::pushMethod)
      .field("args", &PushButtonUpDown::args)
      .field("pushSize", &PushButtonUpDown::pushSize)
      .field("pushEffectTime", &PushButtonUpDown::pushEffectTime);
}
PLOMET_COMPONENT(PushButtonUpDown);

void PushButtonUpDown::awake() {
  recT = node();
  effectTime = pushEffectTime > 0 ? pushEffectTime : _ButtonEffectTime;
  sizeF = recT->localScale();
  sizeT = {1, sizeF.y * pushSize, 1};
}

void PushButtonUpDown::onPointerDown(eng::PointerEvent&) {
  tm = 0;
  isMove = true;
  sendButtonMessage(go, pushMethod, args);
}

void PushButtonUpDown::update() {
  if (!isMove) return;
  tm += PI2 * eng::gameTime().deltaTime / effectTime;
  // The last step usually lands a little past PI2, where the sine is negative; the clamp makes it
  // 0, so the button ends exactly at sizeF.
  recT->setLocalScale(sizeF + (sizeT - sizeF) * std::clamp(std::sin(tm), 0.0f, 1.0f));
  if (tm >= PI2) isMove = false;
}
