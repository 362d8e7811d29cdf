// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/long_press_button.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/button_message.h"

void LongPressButton::describe(eng::Schema<LongPressButton>& s) {
  describeFields(s);
  s.field("runToLongPressTime", &LongPressButton::runToLongPressTime);
}
PLOMET_COMPONENT(LongPressButton);

void LongPressButton::awake() {
  SwellButton::awake();
  pressTime = 0;
}

void LongPressButton::update() {
  float dt = eng::gameTime().deltaTime;
  if (btnStatus == kPressed) {
    pressTime += dt;
    if (pressTime >= runToLongPressTime) {
      pressTime = 0;
      btnStatus = kIdle;
      recT->setLocalScale(sizeF);
      sendButtonMessage(go, endMethod, args);
      return;
    }
  }
  SwellButton::update();
}

void LongPressButton::finishRelease() {
  btnStatus = kIdle;
  if (isOnlyPush) isUse = true;
}
