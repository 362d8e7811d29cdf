// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/guidance_balloons.h"

#include <cmath>

#include "base/prefs.h"
#include "engine/anim/curve_field.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

void GuidanceBalloons::describe(eng::Schema<GuidanceBalloons>& s) {
  s.field("balloon1", &GuidanceBalloons::balloon1)
      .field("balloon2", &GuidanceBalloons::balloon2)
      .field("rectFinger1", &GuidanceBalloons::rectFinger1)
      .field("rectFinger2", &GuidanceBalloons::rectFinger2)
      .field("waitTimeToDisplay", &GuidanceBalloons::waitTimeToDisplay)
      .field("displayTimeBalloon1", &GuidanceBalloons::displayTimeBalloon1)
      .field("displayTimeBalloon2", &GuidanceBalloons::displayTimeBalloon2)
      .field("fingerMoveCount", &GuidanceBalloons::fingerMoveCount)
      .field("fingerMoveX", &GuidanceBalloons::fingerMoveX)
      .field("fingerMoveY", &GuidanceBalloons::fingerMoveY)
      .field("isIgnoreFlag", &GuidanceBalloons::isIgnoreFlag);
}
PLOMET_COMPONENT(GuidanceBalloons);

void GuidanceBalloons::Init(float /*panelBodyWidth*/) {
  noDispForever = Prefs::getInt(kKeyNoDisplay, 0) != 0 && !isIgnoreFlag;
  isDisp = false;
  isDispBalloon1 = false;
  isDispBalloon2 = false;
  isPlayMode = true;
  tm = waitTimeToDisplay;
  if (!rectFinger1 || !rectFinger2) {
    eng::logWarning("gaidanceCtrl on ", node()->path(), " lacks a finger");
  }
  if (rectFinger1) fingPosF = rectFinger1->anchoredPosition();
  if (rectFinger2) fingPosT = rectFinger2->anchoredPosition();
  for (eng::Node* finger : {rectFinger1, rectFinger2}) {
    if (finger) finger->setAnchoredPosition(fingPosF);
  }
  tmFinger1Trun = displayTimeBalloon1 / fingerMoveCount;
  tmFinger2Trun = displayTimeBalloon2 / fingerMoveCount;
  display();
}

void GuidanceBalloons::display() {
  for (eng::Node* n : {balloon1, balloon2, rectFinger1, rectFinger2}) {
    if (n) n->setActive(isDisp);
  }
}

void GuidanceBalloons::HideIfDisplayed() {
  if (!isDisp) return;
  if (isDispBalloon2) {
    dontDisplayForever(false);
    return;
  }
  tm = 0;
  isDisp = false;
  display();
}

void GuidanceBalloons::dontDisplayForever(bool isForever) {
  isDisp = false;
  noDispForever = true;
  display();
  if (isForever) Prefs::setInt(kKeyNoDisplay, 1);
}

void GuidanceBalloons::toBalloon1() { isPlayMode = true; }

void GuidanceBalloons::toBalloon2() {
  isPlayMode = false;
  if (noDispForever) return;
  if (isDisp) {
    isDispBalloon2 = true;
    tm = displayTimeBalloon2;
  } else if (isDispBalloon1 && !isDispBalloon2) {
    isDispBalloon2 = true;
    isDisp = true;
    tm = displayTimeBalloon2;
    display();
  }
}

eng::Vec2 GuidanceBalloons::fingerAt(float elapsed, float stroke) {
  // A stroke without length (a balloon without time) would make the position NaN; the finger
  // then rests at the start of its stroke.
  utm = stroke > 0 ? std::fmod(elapsed, stroke) / stroke : 0;
  return {fingPosF.x + fingerMoveX(utm) * (fingPosT.x - fingPosF.x),
          fingPosF.y + fingerMoveY(utm) * (fingPosT.y - fingPosF.y)};
}

void GuidanceBalloons::placeFinger(eng::Node* finger, float displayTime, float stroke) {
  uV2 = fingerAt(displayTime - tm, stroke);
  if (finger) finger->setAnchoredPosition(uV2);
}

void GuidanceBalloons::update() {
  if (noDispForever) return;
  const float dt = eng::gameTime().deltaTime;
  if (!isDisp) {
    // Counting down to a balloon; a spent countdown waits for the camera screen.
    if (tm <= 0) return;
    tm -= dt;
    if (tm > 0) return;
    isDisp = true;
    display();
    if (isPlayMode) {
      tm = displayTimeBalloon1;
      isDispBalloon1 = true;
    } else {
      tm = displayTimeBalloon2;
      isDispBalloon2 = true;
    }
    return;
  }
  placeFinger(rectFinger1, displayTimeBalloon1, tmFinger1Trun);
  placeFinger(rectFinger2, displayTimeBalloon2, tmFinger2Trun);
  tm -= dt;
  if (tm > 0) return;
  if (isDispBalloon2) {
    dontDisplayForever(false);  // over for this scene; the device has not finished it yet
  } else {
    isDisp = false;
    display();
  }
}
