// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Switches its element's pushButtonCustom on or off and shows it: full colour when usable,
// half transparent when not.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Image;
}
class pushButtonCustom;

class imgBtnCtrl : public eng::Component {
 public:
  // runtime, taken on first use
  eng::Image* imgBtn = nullptr;
  pushButtonCustom* csBC = nullptr;
  eng::Color col;
  bool lastEnable = false;

  void btnSet(bool isEnable);
  bool isEnable() const { return lastEnable; }

 private:
  void setUp();
  bool setUp_ = false;
};
