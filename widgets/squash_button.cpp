// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/squash_button.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/button_message.h"

void SquashButton::describe(eng::Schema<SquashButton>& s) {
  s.field("go", &SquashButton::go)
      .field("pushMethod", &SquashButton::pushMethod)
      .field("args", &SquashButton::args)
      .field("pushSize", &SquashButton::pushSize)
      .field("pushEffectTime", &SquashButton::pushEffectTime);
}
PLOMET_COMPONENT(SquashButton);

void SquashButton::awake() {
  recT = node();
  effectTime = pushEffectTime > 0 ? pushEffectTime : _ButtonEffectTime;
  sizeF = recT->localScale();
  sizeT = {1, sizeF.y * pushSize, 1};
}

void SquashButton::onPointerDown(eng::PointerEvent&) {
  tm = 0;
  isMove = true;
  sendButtonMessage(go, pushMethod, args);
}

void SquashButton::update() {
  if (!isMove) return;
  tm += PI2 * eng::gameTime().deltaTime / effectTime;
  recT->setLocalScale(sizeF + (sizeT - sizeF) * std::clamp(std::sin(tm), 0.0f, 1.0f));
  if (tm >= PI2) isMove = false;
}
