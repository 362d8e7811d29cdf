// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ugui_blink.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Blinks by enabling and disabling one graphic while the node itself stays active. Move starts the
// cycle, and update runs a single timer through the shown and the hidden part. Init and unActive
// deactivate the node but leave isMove and the timer as they are.
void uguiBlink::describe(eng::Schema<uguiBlink>& s) {
  s.field("txt", &uguiBlink::txt)
      .field("img", &uguiBlink::img)
      .field("timeDisp", &uguiBlink::timeDisp)
      .field("timeUnDisp", &uguiBlink::timeUnDisp)
      .message("Init", &uguiBlink::Init)
      .message("Move", &uguiBlink::Move)
      .message("unActive", &uguiBlink::unActive);
}
PLOMET_COMPONENT(uguiBlink);

eng::Graphic* uguiBlink::graphic() const {
  if (txt) return txt;
  return img;
}

void uguiBlink::show(bool visible) {
  isDisp = visible;
  if (eng::Graphic* g = graphic()) g->setEnabled(visible);
}

void uguiBlink::Init() {
  show(false);
  node()->setActive(false);
}

void uguiBlink::Move() {
  node()->setActive(true);
  show(true);
  tm = 0;
  isMove = true;
}

void uguiBlink::unActive() { node()->setActive(false); }

void uguiBlink::update() {
  if (!isMove) return;
  tm += eng::gameTime().deltaTime;
  if (tm >= timeDisp) show(false);
  // Tested after the hide, so the end of the cycle wins when both limits are passed in one frame.
  // With timeDisp 0.5 and timeUnDisp 0.8 the graphic is hidden for about 0.3 s.
  if (tm >= timeUnDisp) {
    show(true);
    tm = 0;
  }
}
