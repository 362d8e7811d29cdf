// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/button_availability.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "widgets/swell_button.h"

namespace {
constexpr float kEnabledAlpha = 1.0f;
constexpr float kDisabledAlpha = 0.5f;
}  // namespace

PLOMET_COMPONENT(ButtonAvailability);

void ButtonAvailability::setUp() {
  if (setUp_) return;
  setUp_ = true;
  imgBtn = node()->getComponent<eng::Image>();
  csBC = node()->getComponent<SwellButton>();
  if (imgBtn) col = imgBtn->color;
  lastEnable = false;
}

void ButtonAvailability::btnSet(bool isEnable) {
  setUp();
  if (imgBtn) {
    eng::Color c = col;
    c.a = isEnable ? kEnabledAlpha : kDisabledAlpha;
    imgBtn->color = c;
  }
  if (csBC) csBC->setEnabled(isEnable);
  lastEnable = isEnable;
}
