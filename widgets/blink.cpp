// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/blink.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void Blink::describe(eng::Schema<Blink>& s) {
  s.field("txt", &Blink::txt)
      .field("img", &Blink::img)
      .field("timeDisp", &Blink::timeDisp)
      .field("timeUnDisp", &Blink::timeUnDisp)
      .message("Init", &Blink::Init)
      .message("Move", &Blink::Move)
      .message("unActive", &Blink::unActive);
}
PLOMET_COMPONENT(Blink);

eng::Graphic* Blink::graphic() const {
  if (txt) return txt;
  return img;
}

void Blink::show(bool visible) {
  isDisp = visible;
  if (eng::Graphic* g = graphic()) g->setEnabled(visible);
}

void Blink::Init() {
  show(false);
  node()->setActive(false);
}

void Blink::Move() {
  node()->setActive(true);
  show(true);
  tm = 0;
  isMove = true;
}

void Blink::unActive() { node()->setActive(false); }

void Blink::update() {
  if (!isMove) return;
  tm += eng::gameTime().deltaTime;
  if (tm >= timeDisp) show(false);
  if (tm >= timeUnDisp) {
    show(true);
    tm = 0;
  }
}
