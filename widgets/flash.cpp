// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flash.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace {
constexpr int kIdle = -1;
constexpr eng::Color kShown = eng::Color::white();
constexpr eng::Color kRest = eng::Color::clear();
}  // namespace

void Flash::describe(eng::Schema<Flash>& s) {
  s.field("BlinkAndRestTime", &Flash::BlinkAndRestTime)
      .field("clearTime", &Flash::clearTime)
      .message("Init", &Flash::Init)
      .message("Unset", &Flash::Unset)
      .message("Blink", &Flash::Blink);
}
PLOMET_COMPONENT(Flash);

void Flash::setColor(eng::Color c) {
  if (myImg) myImg->color = c;
}

void Flash::Init() {
  myImg = node()->getComponent<eng::Image>();
  colT = {1, 1, 1, 0};
  ui = kIdle;
  node()->setActive(false);
}

void Flash::Unset() {
  ui = kIdle;
  node()->setActive(false);
}

void Flash::Blink() {
  if (!myImg) myImg = node()->getComponent<eng::Image>();
  setColor(kShown);
  ui = 0;
  utm = 0;
  node()->setActive(true);
}

void Flash::update() {
  if (ui < 0) return;
  int phases = static_cast<int>(BlinkAndRestTime.size());
  float dt = eng::gameTime().deltaTime;
  if (ui < phases) {
    utm += dt;
    if (utm >= BlinkAndRestTime[static_cast<size_t>(ui)]) {
      ++ui;
      utm = 0;
      if (ui < phases) setColor(ui % 2 == 1 ? kRest : kShown);
    }
    return;
  }
  utm = clearTime > 0 ? utm + dt / clearTime : 1;
  setColor(eng::lerp(kShown, colT, eng::clamp01(utm)));
  if (utm >= 1) {
    ui = kIdle;
    node()->setActive(false);
  }
}
