// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/part_button_relay.h"

#include "engine/runtime/runtime.h"
#include "workshop/assembly_view.h"

PLOMET_COMPONENT(PartButtonRelay);

// The input system's pointer, not the event's, as every touch relay of the game does.
void PartButtonRelay::onPointerDown(eng::PointerEvent&) {
  if (assembly) assembly->partPressed(eng::runtime().input.mousePosition(), part, picture);
}

void PartButtonRelay::onDrag(eng::PointerEvent&) {
  if (assembly) assembly->partDragged(eng::runtime().input.mousePosition());
}

void PartButtonRelay::onPointerUp(eng::PointerEvent&) {
  if (assembly) assembly->partReleased(eng::runtime().input.mousePosition());
}
