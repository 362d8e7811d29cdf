// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Switches its element's SwellButton on or off and shows it: full colour when usable,
// half transparent when not.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Image;
}
class SwellButton;

class ButtonAvailability : public eng::Component {
 public:
  // runtime, taken on first use
  eng::Image* imgBtn = nullptr;
  SwellButton* csBC = nullptr;
  eng::Color col;
  bool lastEnable = false;

  void btnSet(bool isEnable);
  bool isEnable() const { return lastEnable; }

 private:
  void setUp();
  bool setUp_ = false;
};
