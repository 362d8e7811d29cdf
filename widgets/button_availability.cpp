// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/button_availability.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "widgets/swell_button.h"

namespace {
// Dims a button's image and switches its SwellButton in one call, looking both up on the first
// setUsable.
constexpr float kUsableAlpha = 1.0f;
constexpr float kUnusableAlpha = 0.5f;
}  // namespace

PLOMET_COMPONENT(ButtonAvailability);

void ButtonAvailability::setUp() {
  if (setUp_) return;
  setUp_ = true;
  image = node()->getComponent<eng::Image>();
  button = node()->getComponent<SwellButton>();
  // Read once, before any dimming, so each later switch starts from the original red, green and
  // blue; only the alpha is replaced.
  if (image) usableColor = image->color;
  usable = false;
}

void ButtonAvailability::setUsable(bool isUsable) {
  setUp();
  if (image) {
    eng::Color c = usableColor;
    c.a = isUsable ? kUsableAlpha : kUnusableAlpha;
    image->color = c;
  }
  if (button) button->setEnabled(isUsable);
  usable = isUsable;
}
