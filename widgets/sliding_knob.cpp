// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sliding_knob.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "widgets/tween_type_field.h"

void SlidingKnob::describe(eng::Schema<SlidingKnob>& s) {
  s.field("recT", &SlidingKnob::recT)
      .field("Parent", &SlidingKnob::Parent)
      .field("moveSec", &SlidingKnob::moveSec)
      .field("MovementType", &SlidingKnob::MovementType);
}
PLOMET_COMPONENT(SlidingKnob);

void SlidingKnob::Init(bool isStart) {
  if (!recT || !Parent) {
    eng::logWarning("moveAnim on ", node()->path(), " needs recT and Parent");
    return;
  }
  float y = recT->anchoredPosition().y;
  posS = {0, y};
  posE = {Parent->rectSize().x - recT->rectSize().x, y};
  recT->setAnchoredPosition({isStart ? 0 : posE.x, y});
  isMove = false;
}

void SlidingKnob::Set(bool isStart) {
  if (!recT) return;
  tm = 0;
  posN = recT->anchoredPosition();
  posN2 = isStart ? posS : posE;
  vecN = posN2 - posN;
  isMove = true;
}

void SlidingKnob::update() {
  if (!isMove || !recT) return;
  tm += eng::gameTime().deltaTime;
  if (tm >= moveSec) {
    recT->setAnchoredPosition(posN2);
    isMove = false;
    return;
  }
  recT->setAnchoredPosition(ease(MovementType, tm, posN, vecN, moveSec));
}
