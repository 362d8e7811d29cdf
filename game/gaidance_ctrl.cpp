// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gaidance_ctrl.h"

#include <cmath>

#include "app/android_info.h"
#include "engine/anim/curve_field.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

// Runs a small state machine around one countdown, tm, whose meaning depends on isDisp: time until
// showing while hidden, time until hiding while shown. Init must come first, as it loads the
// countdown and records the finger's stroke. After that update counts down and moves the fingers,
// while toBalloon1 and toBalloon2 tell it which screen is current and so which balloon comes next.
// noDispForever overrules all of this and stops both update and toBalloon2. Changes of visibility
// go through display, which copies isDisp to the nodes.
void gaidanceCtrl::describe(eng::Schema<gaidanceCtrl>& s) {
  s.field("balloon1", &gaidanceCtrl::balloon1)
      .field("balloon2", &gaidanceCtrl::balloon2)
      .field("rectFinger1", &gaidanceCtrl::rectFinger1)
      .field("rectFinger2", &gaidanceCtrl::rectFinger2)
      .field("waitTimeToDisplay", &gaidanceCtrl::waitTimeToDisplay)
      .field("displayTimeBalloon1", &gaidanceCtrl::displayTimeBalloon1)
      .field("displayTimeBalloon2", &gaidanceCtrl::displayTimeBalloon2)
      .field("fingerMoveCount", &gaidanceCtrl::fingerMoveCount)
      .field("fingerMoveX", &gaidanceCtrl::fingerMoveX)
      .field("fingerMoveY", &gaidanceCtrl::fingerMoveY)
      .field("isIgnoreFlag", &gaidanceCtrl::isIgnoreFlag);
}
PLOMET_COMPONENT(gaidanceCtrl);

void gaidanceCtrl::Init(float /*panelBodyWidth*/) {
  // isIgnoreFlag only overrules the stored preference here; dontDisplayForever can still end the
  // guidance later in the scene.
  noDispForever = AndroidInfo::getPPint(kKeyNoDisplay, 0) != 0 && !isIgnoreFlag;
  isDisp = false;
  isDispBalloon1 = false;
  isDispBalloon2 = false;
  isPlayMode = true;
  tm = waitTimeToDisplay;
  if (!rectFinger1 || !rectFinger2) {
    eng::logWarning("gaidanceCtrl on ", node()->path(), " lacks a finger");
  }
  // Both places must be read before the loop below moves both fingers to the start, because that
  // overwrites the end point the second finger was marking.
  if (rectFinger1) fingPosF = rectFinger1->anchoredPosition();
  if (rectFinger2) fingPosT = rectFinger2->anchoredPosition();
  for (eng::Node* finger : {rectFinger1, rectFinger2}) {
    if (finger) finger->setAnchoredPosition(fingPosF);
  }
  // A balloon shown for 6 seconds with fingerMoveCount 3 gives strokes of 2 seconds.
  tmFinger1Trun = displayTimeBalloon1 / fingerMoveCount;
  tmFinger2Trun = displayTimeBalloon2 / fingerMoveCount;
  display();
}

void gaidanceCtrl::display() {
  for (eng::Node* n : {balloon1, balloon2, rectFinger1, rectFinger2}) {
    if (n) n->setActive(isDisp);
  }
}

void gaidanceCtrl::HideIfDisplayed() {
  if (!isDisp) return;
  // The second balloon is the last step, so leaving it ends the guidance for the scene without
  // storing anything on the device.
  if (isDispBalloon2) {
    dontDisplayForever(false);
    return;
  }
  // A spent countdown keeps update from bringing the first balloon back, while isDispBalloon1
  // stays set so that toBalloon2 can still show the second.
  tm = 0;
  isDisp = false;
  display();
}

void gaidanceCtrl::dontDisplayForever(bool isForever) {
  isDisp = false;
  noDispForever = true;
  display();
  if (isForever) AndroidInfo::setPPint(kKeyNoDisplay, 1);
}

void gaidanceCtrl::toBalloon1() { isPlayMode = true; }

void gaidanceCtrl::toBalloon2() {
  // Set before the early returns: if the first countdown is still running, neither branch below
  // applies, and update reads this flag when the time is up to start the second balloon instead.
  isPlayMode = false;
  if (noDispForever) return;
  // The nodes are already active here, so only the timing changes and display need not be called.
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

eng::Vec2 gaidanceCtrl::fingerAt(float elapsed, float stroke) {
  // A stroke without length (a balloon without time) would make the position NaN; the finger
  // then rests at the start of its stroke.
  utm = stroke > 0 ? std::fmod(elapsed, stroke) / stroke : 0;
  // The curves give a share of the way for each axis separately, so the path can bend. With
  // elapsed 2.5 and stroke 2, utm is 0.25 and the finger is a quarter through its second stroke.
  return {fingPosF.x + fingerMoveX(utm) * (fingPosT.x - fingPosF.x),
          fingPosF.y + fingerMoveY(utm) * (fingPosT.y - fingPosF.y)};
}

void gaidanceCtrl::placeFinger(eng::Node* finger, float displayTime, float stroke) {
  // tm runs downwards, so the time already shown is the full display time minus what is left.
  uV2 = fingerAt(displayTime - tm, stroke);
  if (finger) finger->setAnchoredPosition(uV2);
}

void gaidanceCtrl::update() {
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
    // The fingers start moving on the next frame, with the full display time still in tm and so at
    // elapsed 0.
    return;
  }
  placeFinger(rectFinger1, displayTimeBalloon1, tmFinger1Trun);
  placeFinger(rectFinger2, displayTimeBalloon2, tmFinger2Trun);
  tm -= dt;
  if (tm > 0) return;
  if (isDispBalloon2) {
    dontDisplayForever(false);  // over for this scene; the device has not finished it yet
  } else {
    // tm is now zero or below, so the hidden branch above returns at once and nothing shows until
    // toBalloon2 loads a new time.
    isDisp = false;
    display();
  }
}
