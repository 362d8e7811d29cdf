// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/swell_button.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/button_message.h"

namespace {
// A release before the first swell step still needs a phase above 0 to shrink from.
constexpr float kReleaseMinimumPhase = 0.0001f;
}  // namespace

void SwellButton::describe(eng::Schema<SwellButton>& s) { describeFields(s); }
PLOMET_COMPONENT(SwellButton);

void SwellButton::awake() {
  recT = node();
  float size = pushSize > 0 ? pushSize : _ButtonZoomSize;
  effectTime = pushEffectTime > 0 ? pushEffectTime : _ButtonEffectTime;
  sizeT = {size, size, size};
  sizeF = {1, 1, 1};
  isUse = false;
  btnStatus = kIdle;
}

// A button hidden while pressed never gets its release; it comes back at rest instead of
// staying swollen and deaf to touches.
void SwellButton::onDisable() {
  if (btnStatus == kIdle) return;
  btnStatus = kIdle;
  tm = 0;
  recT->setLocalScale(sizeF);
  if (isOnlyPush) isUse = true;
}

void SwellButton::onPointerDown(eng::PointerEvent&) {
  if (btnStatus != kIdle || (isOnlyPush && isUse)) return;
  tm = 0;
  btnStatus = kPressed;
  sendButtonMessage(go, pushMethod, args);
}

void SwellButton::onPointerUp(eng::PointerEvent&) {
  if (btnStatus != kPressed) return;
  if (tm <= 0) tm = kReleaseMinimumPhase;
  btnStatus = kReleased;
}

void SwellButton::update() {
  float dt = eng::gameTime().deltaTime;
  if (btnStatus == kPressed) swell(dt);
  else if (btnStatus == kReleased) shrink(dt);
}

void SwellButton::swell(float dt) {
  if (tm >= PI2) return;
  tm += PI2 * dt / effectTime;
  if (tm >= PI2) {
    tm = PI2;
    recT->setLocalScale(sizeT);
  } else {
    applyScale();
  }
}

void SwellButton::shrink(float dt) {
  if (tm <= 0) return;
  tm -= PI2 * dt / effectTime;
  if (tm <= 0) {
    recT->setLocalScale(sizeF);
    finishRelease();
  } else {
    applyScale();
  }
}

void SwellButton::finishRelease() {
  btnStatus = kIdle;
  if (isOnlyPush) isUse = true;
  sendButtonMessage(go, endMethod, args);
}

void SwellButton::applyScale() {
  recT->setLocalScale(sizeF + (sizeT - sizeF) * std::clamp(std::sin(tm), 0.0f, 1.0f));
}
