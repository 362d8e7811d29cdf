// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clips the node's children (and, with showMaskGraphic, shows its own graphic) to its rect.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  static void describe(Schema<Mask>& s) { s.field("showMaskGraphic", &Mask::showMaskGraphic); }
};

}  // namespace eng
