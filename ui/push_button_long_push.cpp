// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/push_button_long_push.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "ui/button_message.h"

// Adds a hold timer to pushButtonCustom: update counts while btnStatus is kPressed, and at the
// limit it resets the button and sends endMethod itself. Below the limit the frame goes on to the
// base update.
void pushButtonLongPush::describe(eng::Schema<pushButtonLongPush>& s) {
  describeFields(s);
  s.field("runToLongPressTime", &pushButtonLongPush::runToLongPressTime);
}
PLOMET_COMPONENT(pushButtonLongPush);

void pushButtonLongPush::awake() {
  pushButtonCustom::awake();
  pressTime = 0;
}

void pushButtonLongPush::update() {
  float dt = eng::gameTime().deltaTime;
  if (btnStatus == kPressed) {
    // Holds add up: with a limit of 1 s, two presses of 0.6 s reach it during the second.
    pressTime += dt;
    if (pressTime >= runToLongPressTime) {
      pressTime = 0;
      btnStatus = kIdle;
      recT->setLocalScale(sizeF);
      sendButtonMessage(go, endMethod, args);
      return;
    }
  }
  pushButtonCustom::update();
}

void pushButtonLongPush::finishRelease() {
  btnStatus = kIdle;
  if (isOnlyPush) isUse = true;
}
