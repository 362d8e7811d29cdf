// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/img_btn_ctrl.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "ui/push_button_custom.h"

namespace {
constexpr float kEnabledAlpha = 1.0f;
constexpr float kDisabledAlpha = 0.5f;
}  // namespace

PLOMET_COMPONENT(imgBtnCtrl);

void imgBtnCtrl::setUp() {
  // Later calls must not sample the image again, since by then its colour is one that btnSet
  // wrote.
  if (setUp_) return;
  setUp_ = true;
  imgBtn = node()->getComponent<eng::Image>();
  csBC = node()->getComponent<pushButtonCustom>();
  if (imgBtn) col = imgBtn->color;
  lastEnable = false;
}

void imgBtnCtrl::btnSet(bool isEnable) {
  setUp();
  if (imgBtn) {
    // Starts from the saved colour, so a tint set elsewhere after the first call is replaced; only
    // alpha varies.
    eng::Color c = col;
    c.a = isEnable ? kEnabledAlpha : kDisabledAlpha;
    imgBtn->color = c;
  }
  if (csBC) csBC->setEnabled(isEnable);
  lastEnable = isEnable;
}
