// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ugui_fade_out.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

// Plays a short pop in scale, holds, fades the graphic out and then deactivates its own node.
// onEnable rewinds the timer and applies the first frame at once, so activating the node again
// replays the effect.
void uguiFadeOut::describe(eng::Schema<uguiFadeOut>& s) {
  s.field("hold", &uguiFadeOut::hold)
      .field("sec", &uguiFadeOut::sec)
      .field("startAlpha", &uguiFadeOut::startAlpha)
      .field("popSize", &uguiFadeOut::popSize);
}
PLOMET_COMPONENT(uguiFadeOut);

void uguiFadeOut::onEnable() {
  if (!graphic_) {
    graphic_ = node()->getComponent<eng::Graphic>();
    // Kept from the first run: one cut short during the pop leaves the node scaled, and reading it
    // again would take that as the rest size.
    scale_ = node()->localScale();
  }
  tm = 0;
  apply(0);
}

void uguiFadeOut::update() {
  tm += eng::gameTime().deltaTime;
  apply(tm);
  if (tm >= hold + std::max(0.0f, sec)) node()->setActive(false);
}

void uguiFadeOut::apply(float seconds) {
  // The pop settles within the first 0.15 s; the fade is fast at first, like a flash dying down.
  constexpr float kPopSeconds = 0.15f;
  const float pop = std::min(1.0f, seconds / kPopSeconds);
  // With popSize 1.5, k is 1.25 after 0.075 s and 1 from 0.15 s on.
  const float k = popSize + (1 - popSize) * pop;
  node()->setLocalScale({scale_.x * k, scale_.y * k, scale_.z});
  const float t = sec > 0 ? std::clamp((seconds - hold) / sec, 0.0f, 1.0f) : (seconds >= hold ? 1.0f : 0.0f);
  // The factor equals (1 - t) squared: halfway through the fade a quarter of startAlpha is left.
  if (graphic_) graphic_->color.a = startAlpha * (1 - (2 - t) * t);
}
