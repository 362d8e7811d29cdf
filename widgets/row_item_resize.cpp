// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/row_item_resize.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

PLOMET_COMPONENT(RowItemResize);

void RowItemResize::Init(eng::Vec2 _basePos, eng::Vec2 _moveDirection, eng::Vec2 _choiceSize,
                          eng::Vec2 _unChoiceSize, float _margin, int _no, int choiceNo) {
  basePos = _basePos;
  moveDirection = _moveDirection;
  choiceSize = _choiceSize;
  unChoiceSize = _unChoiceSize;
  margin = _margin;
  no = _no;
  myRec = node();
  myImg = node()->getComponent<eng::Image>();
  choice(choiceNo, true);
  isMove = false;
}

void RowItemResize::choice(int choiceNo, bool isForce) {
  if (!myRec) return;  // not set up yet
  float n = static_cast<float>(no);
  // Length of the items before this one.
  eng::Vec2 before = choiceNo < no ? unChoiceSize * (n - 1) + choiceSize : unChoiceSize * n;
  float gaps = margin * n;
  myPosNext = basePos + moveDirection.scaled({before.x + gaps, before.y + gaps});
  mySizeNext = choiceNo == no ? choiceSize : unChoiceSize;
  if (isForce) {
    myRec->setAnchoredPosition(myPosNext);
    myRec->setSizeDelta(mySizeNext);
    return;
  }
  myPosPrev = myRec->anchoredPosition();
  mySizePrev = myRec->sizeDelta();
  tm = 0;
  isMove = true;
}

void RowItemResize::update() {
  if (!isMove || !myRec) return;
  tm += eng::gameTime().deltaTime / _AnimeTime;
  float t = eng::clamp01(tm);
  myRec->setAnchoredPosition(eng::lerp(myPosPrev, myPosNext, t));
  myRec->setSizeDelta(eng::lerp(mySizePrev, mySizeNext, t));
}

void RowItemResize::setColor(eng::Color c) {
  if (myImg) myImg->color = c;
}
