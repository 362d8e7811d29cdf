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
  eng::Image* image = nullptr;
  SwellButton* button = nullptr;
  eng::Color usableColor;
  bool usable = false;

  void setUsable(bool isUsable);
  bool isUsable() const { return usable; }

 private:
  void setUp();
  bool setUp_ = false;
};
