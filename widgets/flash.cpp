// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/flash.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace {
// Steps an image through timed phases and then a fade, with phase as the state: negative is idle,
// an index within phaseSeconds is a timed phase, and an index equal to its size is the fade. Blink
// starts the sequence; Unset or the end of the fade returns it to idle and deactivates the node.
constexpr int kIdle = -1;
constexpr eng::Color kShown = eng::Color::white();
constexpr eng::Color kRest = eng::Color::clear();
}  // namespace

void Flash::describe(eng::Schema<Flash>& s) {
  s.field("phaseSeconds", &Flash::phaseSeconds)
      .field("fadeSeconds", &Flash::fadeSeconds)
      .message("Init", &Flash::Init)
      .message("Unset", &Flash::Unset)
      .message("Blink", &Flash::Blink);
}
PLOMET_COMPONENT(Flash);

void Flash::setColor(eng::Color c) {
  if (image) image->color = c;
}

void Flash::Init() {
  image = node()->getComponent<eng::Image>();
  fadeTarget = {1, 1, 1, 0};
  phase = kIdle;
  node()->setActive(false);
}

void Flash::Unset() {
  phase = kIdle;
  node()->setActive(false);
}

void Flash::Blink() {
  if (!image) image = node()->getComponent<eng::Image>();
  setColor(kShown);
  phase = 0;
  phaseElapsed = 0;
  node()->setActive(true);
}

void Flash::update() {
  if (phase < 0) return;
  int phases = static_cast<int>(phaseSeconds.size());
  float deltaTime = eng::gameTime().deltaTime;
  if (phase < phases) {
    phaseElapsed += deltaTime;
    if (phaseElapsed >= phaseSeconds[static_cast<size_t>(phase)]) {
      ++phase;
      phaseElapsed = 0;
      // Even phases are white, odd ones clear. After the last phase no colour is set, as the fade
      // takes over on the next frame.
      if (phase < phases) setColor(phase % 2 == 1 ? kRest : kShown);
    }
    return;
  }
  // Here phaseElapsed is a fraction: a 0.1 s frame of a 0.5 s fade adds 0.2. Without a fade time
  // it finishes at once.
  phaseElapsed = fadeSeconds > 0 ? phaseElapsed + deltaTime / fadeSeconds : 1;
  setColor(eng::lerp(kShown, fadeTarget, eng::clamp01(phaseElapsed)));
  if (phaseElapsed >= 1) {
    phase = kIdle;
    node()->setActive(false);
  }
}
