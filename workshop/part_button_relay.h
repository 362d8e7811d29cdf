// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A part button of the factory: relays its press, drag and release, with the finger and its
// screen position, to the assembly view together with its part number and picture.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"  // PointerEvent

class AssemblyView;

class PartButtonRelay : public eng::Component {
 public:
  AssemblyView* assembly = nullptr;
  /// The part number this button puts on.
  int part = 0;
  /// What is copied to follow the finger, normally the button's picture.
  eng::Node* picture = nullptr;

  static void describe(eng::Schema<PartButtonRelay>& s) {
    s.field("assembly", &PartButtonRelay::assembly)
        .field("part", &PartButtonRelay::part)
        .field("picture", &PartButtonRelay::picture);
  }
  unsigned pointerHandlers() const override { return eng::kHandlesDown | eng::kHandlesUp | eng::kHandlesDrag; }
  void onPointerDown(eng::PointerEvent& event) override;
  void onDrag(eng::PointerEvent& event) override;
  void onPointerUp(eng::PointerEvent& event) override;
};
