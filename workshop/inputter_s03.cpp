// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/inputter_s03.h"

#include "engine/runtime/runtime.h"
#include "workshop/rocket_select_ctrl.h"

PLOMET_COMPONENT(inputterS03);

// The input system's pointer, not the event's, as every touch relay of the game does.
void inputterS03::onPointerDown(eng::PointerEvent&) {
  if (ctrl) ctrl->PushPartsDown(eng::runtime().input.mousePosition(), btnNo, go);
}

void inputterS03::onDrag(eng::PointerEvent&) {
  if (ctrl) ctrl->PushPartsDrag(eng::runtime().input.mousePosition());
}

void inputterS03::onPointerUp(eng::PointerEvent&) {
  if (ctrl) ctrl->PushPartsOver(eng::runtime().input.mousePosition());
}
