// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pop_in_sign.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

// Derives the sign's scale and alpha from elapsed time alone. onEnable rewinds and applies the
// first look at once, and update advances the time until hold and fade are over, then deactivates
// the node.
void PopInSign::describe(eng::Schema<PopInSign>& s) {
  s.field("holdSeconds", &PopInSign::holdSeconds)
      .field("fadeSeconds", &PopInSign::fadeSeconds)
      .field("startAlpha", &PopInSign::startAlpha)
      .field("popSize", &PopInSign::popSize);
}
PLOMET_COMPONENT(PopInSign);

void PopInSign::onEnable() {
  // Once a graphic is found the scale is not read again, because apply has changed it since.
  if (!graphic_) {
    graphic_ = node()->getComponent<eng::Graphic>();
    scale_ = node()->localScale();
  }
  elapsed = 0;
  apply(0);
}

void PopInSign::update() {
  elapsed += eng::gameTime().deltaTime;
  apply(elapsed);
  if (elapsed >= holdSeconds + std::max(0.0f, fadeSeconds)) node()->setActive(false);
}

void PopInSign::apply(float seconds) {
  // The pop settles within the first 0.15 s; the fade is fast at first, like a flash dying down.
  constexpr float kPopSeconds = 0.15f;
  const float pop = std::min(1.0f, seconds / kPopSeconds);
  // With popSize 1.4 the factor is 1.4 at the start, 1.2 after 0.075 s and 1 from 0.15 s on.
  const float k = popSize + (1 - popSize) * pop;
  node()->setLocalScale({scale_.x * k, scale_.y * k, scale_.z});
  const float t = fadeSeconds > 0 ? std::clamp((seconds - holdSeconds) / fadeSeconds, 0.0f, 1.0f)
                                  : (seconds >= holdSeconds ? 1.0f : 0.0f);
  // At t = 0.5 the factor is 1 - 1.5 * 0.5 = 0.25, so three quarters of the alpha are gone halfway
  // through.
  if (graphic_) graphic_->color.a = startAlpha * (1 - (2 - t) * t);
}
