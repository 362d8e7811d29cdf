// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/push_button_custom_list.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "ui/button_message.h"

void PushButtonCustomList::describe(eng::Schema<PushButtonCustomList>& s) {
  s.field("go", &PushButtonCustomList::go)
      .field("pushMethod", &PushButtonCustomList::pushMethod)
      .field("endMethod", &PushButtonCustomList::endMethod)
      .field("args", &PushButtonCustomList::args)
      .field("pushSize", &PushButtonCustomList::pushSize)
      .field("pushEffectTime", &PushButtonCustomList::pushEffectTime)
      .field("isOnlyPush", &PushButtonCustomList::isOnlyPush);
}
PLOMET_COMPONENT(PushButtonCustomList);

void PushButtonCustomList::awake() {
  recT = node();
  // A zero or negative time takes the default, as update() divides by it.
  effectTime = pushEffectTime > 0 ? pushEffectTime : _ButtonEffectTime;
  sizeF = {1, 1, 1};
  sizeT = {pushSize, pushSize, pushSize};
}

void PushButtonCustomList::onPointerClick(eng::PointerEvent&) {
  // Here `isOnlyPush` blocks clicks only while the animation runs; without it, a click in
  // mid-animation restarts the swell and calls `pushMethod` again.
  if (isOnlyPush && isMove) return;
  recT->setLocalScale(sizeF);
  tm = 0;
  isMove = true;
  sendButtonMessage(go, pushMethod, args);
}

void PushButtonCustomList::update() {
  if (!isMove) return;
  // The phase runs from 0 to PI2 in `effectTime` seconds, whatever the frame rate.
  tm += PI2 * eng::gameTime().deltaTime / effectTime;
  if (tm >= PI2) {
    recT->setLocalScale(sizeF);
    // Cleared before the message, so the button is already at rest when the `endMethod` handler
    // runs.
    isMove = false;
    sendButtonMessage(go, endMethod, args);
    return;
  }
  // The sine weighs the two sizes: at 0.5 with a `pushSize` of 1.2 the scale is 1.1.
  recT->setLocalScale(sizeF + (sizeT - sizeF) * std::clamp(std::sin(tm), 0.0f, 1.0f));
}
