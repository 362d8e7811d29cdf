// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/decor_saucer.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/runtime.h"

// Moves a saucer round its starting place, working out each position afresh from the game clock so
// that no error builds up.
PLOMET_COMPONENT(DecorSaucer);

void DecorSaucer::start() {
  if (!saucer) saucer = node();
  home = saucer->anchoredPosition();
  bob = {0, 0};
}

void DecorSaucer::update() {
  if (!saucer) return;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  float t = static_cast<float>(eng::gameTime().time);
  bob.y = bobHeight * std::sin(kTurn * t / bobTime);
  position.x = home.x + swayX * std::sin(kTurn * t / swayTime);
  // Twice the sideways rate: two swings up and down per sideways round draw the eight.
  position.y = home.y + swayY * std::sin(2 * kTurn * t / swayTime);
  saucer->setAnchoredPosition(position + bob);
}
