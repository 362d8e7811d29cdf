// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/part_button_relay.h"

#include "workshop/assembly_view.h"

PLOMET_COMPONENT(PartButtonRelay);

// The event's own finger: the assembly view decides which of several fingers holds a part.
void PartButtonRelay::onPointerDown(eng::PointerEvent& event) {
  if (assembly) assembly->partPressed(event.pointerId, event.position, part, picture);
}

void PartButtonRelay::onDrag(eng::PointerEvent& event) {
  if (assembly) assembly->partDragged(event.pointerId, event.position);
}

void PartButtonRelay::onPointerUp(eng::PointerEvent& event) {
  if (assembly) assembly->partReleased(event.pointerId, event.position);
}
