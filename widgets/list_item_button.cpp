// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/list_item_button.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/button_message.h"

void ListItemButton::describe(eng::Schema<ListItemButton>& s) {
  s.field("go", &ListItemButton::go)
      .field("pushMethod", &ListItemButton::pushMethod)
      .field("endMethod", &ListItemButton::endMethod)
      .field("args", &ListItemButton::args)
      .field("pushSize", &ListItemButton::pushSize)
      .field("pushEffectTime", &ListItemButton::pushEffectTime)
      .field("isOnlyPush", &ListItemButton::isOnlyPush);
}
PLOMET_COMPONENT(ListItemButton);

void ListItemButton::awake() {
  recT = node();
  effectTime = pushEffectTime > 0 ? pushEffectTime : _ButtonEffectTime;
  sizeF = {1, 1, 1};
  sizeT = {pushSize, pushSize, pushSize};
}

void ListItemButton::onPointerClick(eng::PointerEvent&) {
  if (isOnlyPush && isMove) return;
  recT->setLocalScale(sizeF);
  tm = 0;
  isMove = true;
  sendButtonMessage(go, pushMethod, args);
}

void ListItemButton::update() {
  if (!isMove) return;
  tm += PI2 * eng::gameTime().deltaTime / effectTime;
  if (tm >= PI2) {
    recT->setLocalScale(sizeF);
    isMove = false;
    sendButtonMessage(go, endMethod, args);
    return;
  }
  recT->setLocalScale(sizeF + (sizeT - sizeF) * std::clamp(std::sin(tm), 0.0f, 1.0f));
}
