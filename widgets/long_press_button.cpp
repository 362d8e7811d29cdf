// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/long_press_button.h"

#include <utility>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/button_message.h"

// Adds a hold timer to SwellButton: update counts time while status is kPressed, and at
// longPressSeconds it returns the button to idle and sends endMethod, skipping the base update for
// that frame.
void LongPressButton::describe(eng::Schema<LongPressButton>& s) {
  describeFields(s);
  s.field("longPressSeconds", &LongPressButton::longPressSeconds);
}
PLOMET_COMPONENT(LongPressButton);

void LongPressButton::awake() {
  SwellButton::awake();
  heldSeconds = 0;
}

void LongPressButton::update() {
  float deltaTime = eng::gameTime().deltaTime;
  if (status == kPressed) {
    heldSeconds += deltaTime;
    if (heldSeconds >= longPressSeconds) {
      heldSeconds = 0;
      status = kIdle;
      node()->setLocalScale(restScale);
      sendButtonMessage(target, endMethod, args);
      return;
    }
  }
  SwellButton::update();
}

void LongPressButton::finishRelease() {
  status = kIdle;
  // Reads and clears the flag in one step; a cancelled press does not use up a onceOnly button.
  if (std::exchange(cancelled, false)) return;
  if (onceOnly) used = true;
}
