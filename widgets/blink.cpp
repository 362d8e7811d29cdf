// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/blink.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Runs the blink from a single timer. Init hides the graphic and deactivates the node, Move
// activates it and restarts the timer, and update hides the graphic at shownSeconds and shows it
// again at cycleSeconds.
void Blink::describe(eng::Schema<Blink>& s) {
  s.field("text", &Blink::text)
      .field("image", &Blink::image)
      .field("shownSeconds", &Blink::shownSeconds)
      .field("cycleSeconds", &Blink::cycleSeconds)
      .message("Init", &Blink::Init)
      .message("Move", &Blink::Move)
      .message("unActive", &Blink::unActive);
}
PLOMET_COMPONENT(Blink);

eng::Graphic* Blink::graphic() const {
  if (text) return text;
  return image;
}

void Blink::show(bool visible) {
  shown = visible;
  if (eng::Graphic* g = graphic()) g->setEnabled(visible);
}

void Blink::Init() {
  show(false);
  node()->setActive(false);
}

void Blink::Move() {
  node()->setActive(true);
  show(true);
  elapsed = 0;
  blinking = true;
}

void Blink::unActive() { node()->setActive(false); }

void Blink::update() {
  if (!blinking) return;
  elapsed += eng::gameTime().deltaTime;
  // With 0.5 s shown in a 0.8 s cycle, the graphic is hidden for about 0.3 s, and the hide repeats
  // harmlessly each frame until the timer restarts.
  if (elapsed >= shownSeconds) show(false);
  if (elapsed >= cycleSeconds) {
    show(true);
    elapsed = 0;
  }
}
