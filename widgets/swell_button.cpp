// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/swell_button.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
  float size = pushSize > 0 ? pushSize : kDefaultPressedScale;
  effectSeconds = pushEffectTime > 0 ? pushEffectTime : kDefaultEffectSeconds;
  pressedScale = {size, size, size};
  restScale = {1, 1, 1};
  used = false;
  cancelled = false;
  status = kIdle;
}

// A button hidden while pressed never gets its release; it comes back at rest instead of
// staying swollen and deaf to touches.
void SwellButton::onDisable() {
  if (status == kIdle) return;
  status = kIdle;
  cancelled = false;
  phase = 0;
  node()->setLocalScale(restScale);
  if (onceOnly) used = true;
}

void SwellButton::onPointerDown(eng::PointerEvent&) {
  if (status != kIdle || (onceOnly && used)) return;
  phase = 0;
  status = kPressed;
  sendButtonMessage(target, pushMethod, args);
}

void SwellButton::onPointerUp(eng::PointerEvent& event) {
  if (status != kPressed) return;
  if (phase <= 0) phase = kReleaseMinimumPhase;
  cancelled = !isOver(event.hit.get());
  status = kReleased;
}

bool SwellButton::isOver(const eng::Node* hit) const {
  for (const eng::Node* n = hit; n; n = n->parent()) {
    if (n == node()) return true;
  }
  return false;
}

void SwellButton::update() {
  float deltaTime = eng::gameTime().deltaTime;
  if (status == kPressed) swell(deltaTime);
  else if (status == kReleased) shrink(deltaTime);
}

void SwellButton::swell(float deltaTime) {
  if (phase >= kFullSwellPhase) return;
  phase += kFullSwellPhase * deltaTime / effectSeconds;
  if (phase >= kFullSwellPhase) {
    phase = kFullSwellPhase;
    node()->setLocalScale(pressedScale);
  } else {
    applyScale();
  }
}

void SwellButton::shrink(float deltaTime) {
  if (phase <= 0) return;
  phase -= kFullSwellPhase * deltaTime / effectSeconds;
  if (phase <= 0) {
    node()->setLocalScale(restScale);
    finishRelease();
  } else {
    applyScale();
  }
}

void SwellButton::finishRelease() {
  status = kIdle;
  if (std::exchange(cancelled, false)) return;  // a press taken back leaves a once-only button unused
  if (onceOnly) used = true;
  sendButtonMessage(target, endMethod, args);
}

void SwellButton::applyScale() {
  const float swell = std::clamp(std::sin(phase), 0.0f, 1.0f);
  node()->setLocalScale(restScale + (pressedScale - restScale) * swell);
}
