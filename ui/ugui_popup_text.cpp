// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ugui_popup_text.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/anim/curve_field.h"

// Pulses an element by writing a curve value into its local scale every frame. Move restarts the
// phase at 0, applies the first scale before it switches the element on, and sets isMove, without
// which update does nothing. Init only hides the element, so a pulse needs a call of Move.
void uguiPopupText::describe(eng::Schema<uguiPopupText>& s) {
  s.field("rectTxt", &uguiPopupText::rectTxt)
      .field("timeOneTurn", &uguiPopupText::timeOneTurn)
      .field("curve", &uguiPopupText::curve)
      .message("Init", &uguiPopupText::Init)
      .message("Move", &uguiPopupText::Move)
      .message("Active", &uguiPopupText::Active)
      .message("unActive", &uguiPopupText::unActive);
}
PLOMET_COMPONENT(uguiPopupText);

eng::Node* uguiPopupText::element() const { return rectTxt ? rectTxt : node(); }

// Without rectTxt nothing is scaled, although element() then falls back to the component's own
// node for showing and hiding.
void uguiPopupText::applyScale() {
  float s = curve(tm);
  if (rectTxt) rectTxt->setLocalScale({s, s, s});
}

void uguiPopupText::Init() { unActive(); }

void uguiPopupText::Move() {
  tm = 0;
  applyScale();
  Active();
  isMove = true;
}

void uguiPopupText::Active() { element()->setActive(true); }
void uguiPopupText::unActive() { element()->setActive(false); }

void uguiPopupText::update() {
  if (!isMove || timeOneTurn <= 0) return;
  tm += eng::gameTime().deltaTime / timeOneTurn;
  // Taking off one turn instead of resetting to 0 keeps the overshoot, so the rhythm does not
  // drift: 1.03 becomes 0.03.
  if (tm >= 1) tm -= 1;
  applyScale();
}
