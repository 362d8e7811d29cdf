// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A part button of the factory: relays its press, drag and release, with the pointer's
// screen position, to the assembly view together with its part number and picture.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"  // PointerEvent

class rocketSelectCtrl;

class inputterS03 : public eng::Component {
 public:
  rocketSelectCtrl* ctrl = nullptr;
  /// The part number this button puts on.
  int btnNo = 0;
  /// What is copied to follow the finger, normally the button's picture.
  eng::Node* go = nullptr;

  static void describe(eng::Schema<inputterS03>& s) {
    s.field("ctrl", &inputterS03::ctrl).field("btnNo", &inputterS03::btnNo).field("go", &inputterS03::go);
  }
  unsigned pointerHandlers() const override { return eng::kHandlesDown | eng::kHandlesUp | eng::kHandlesDrag; }
  void onPointerDown(eng::PointerEvent& event) override;
  void onDrag(eng::PointerEvent& event) override;
  void onPointerUp(eng::PointerEvent& event) override;
};
