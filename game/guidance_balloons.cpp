// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/guidance_balloons.h"

#include <cmath>

#include "base/prefs.h"
#include "engine/anim/curve_field.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

// Runs two timed balloons, each with an animated finger, as a small state machine driven by update
// and by the calls of the scene. One countdown, timeLeft, serves both phases: while nothing is
// shown it runs towards a balloon, while one is shown towards hiding it. The screen calls decide
// which balloon comes next, and the flags for balloons already seen decide whether an expiry
// merely hides or ends the guidance. Init has to run first, since it reads the stroke's ends and
// works out the stroke times.
void GuidanceBalloons::describe(eng::Schema<GuidanceBalloons>& s) {
  s.field("balloon1", &GuidanceBalloons::balloon1)
      .field("balloon2", &GuidanceBalloons::balloon2)
      .field("finger1", &GuidanceBalloons::finger1)
      .field("finger2", &GuidanceBalloons::finger2)
      .field("waitTimeToDisplay", &GuidanceBalloons::waitTimeToDisplay)
      .field("displayTimeBalloon1", &GuidanceBalloons::displayTimeBalloon1)
      .field("displayTimeBalloon2", &GuidanceBalloons::displayTimeBalloon2)
      .field("strokesPerBalloon", &GuidanceBalloons::strokesPerBalloon)
      .field("fingerMoveX", &GuidanceBalloons::fingerMoveX)
      .field("fingerMoveY", &GuidanceBalloons::fingerMoveY)
      .field("showEvenIfFinished", &GuidanceBalloons::showEvenIfFinished);
}
PLOMET_COMPONENT(GuidanceBalloons);

void GuidanceBalloons::Init(float /*panelBodyWidth*/) {
  over = Prefs::getInt(kKeyFinished, 0) != 0 && !showEvenIfFinished;
  shown = false;
  balloon1Shown = false;
  balloon2Shown = false;
  onFlightScreen = true;
  timeLeft = waitTimeToDisplay;
  if (!finger1 || !finger2) {
    eng::logWarning("GuidanceBalloons on ", node()->path(), " lacks a finger");
  }
  // Both ends are read before the loop below moves finger2 to the start; read afterwards, the
  // stroke would have no length.
  if (finger1) strokeStart = finger1->anchoredPosition();
  if (finger2) strokeEnd = finger2->anchoredPosition();
  for (eng::Node* finger : {finger1, finger2}) {
    if (finger) finger->setAnchoredPosition(strokeStart);
  }
  // A balloon up for 6 seconds with 3 strokes gives strokes of 2 seconds.
  stroke1Time = displayTimeBalloon1 / strokesPerBalloon;
  stroke2Time = displayTimeBalloon2 / strokesPerBalloon;
  applyShown();
}

void GuidanceBalloons::applyShown() {
  for (eng::Node* n : {balloon1, balloon2, finger1, finger2}) {
    if (n) n->setActive(shown);
  }
}

void GuidanceBalloons::hideIfShown() {
  if (!shown) return;
  if (balloon2Shown) {
    endGuidance(false);
    return;
  }
  // A hidden state with no time left makes update return early, so nothing reappears by itself.
  // balloon1Shown stays set, which lets toCameraScreen still bring the second balloon.
  timeLeft = 0;
  shown = false;
  applyShown();
}

void GuidanceBalloons::endGuidance(bool remember) {
  shown = false;
  // With over set, update and toCameraScreen do nothing until Init works the flag out again.
  over = true;
  applyShown();
  if (remember) Prefs::setInt(kKeyFinished, 1);
}

void GuidanceBalloons::toFlightScreen() { onFlightScreen = true; }

// If neither balloon has been seen yet, nothing changes here but the screen flag: the countdown
// runs on, and update then picks the second balloon because onFlightScreen is false.
void GuidanceBalloons::toCameraScreen() {
  onFlightScreen = false;
  if (over) return;
  if (shown) {
    // The nodes are already active, so only the bookkeeping changes and the time starts afresh.
    balloon2Shown = true;
    timeLeft = displayTimeBalloon2;
  } else if (balloon1Shown && !balloon2Shown) {
    balloon2Shown = true;
    shown = true;
    timeLeft = displayTimeBalloon2;
    applyShown();
  }
}

eng::Vec2 GuidanceBalloons::fingerAt(float elapsed, float stroke) {
  // A stroke without length (a balloon without time) would make the position NaN; the finger
  // then rests at the start of its stroke.
  strokeProgress = stroke > 0 ? std::fmod(elapsed, stroke) / stroke : 0;
  // At 5 seconds with 2-second strokes, fmod leaves 1 and the progress is 0.5. Each axis has its
  // own curve, so the path need not be straight.
  return {strokeStart.x + fingerMoveX(strokeProgress) * (strokeEnd.x - strokeStart.x),
          strokeStart.y + fingerMoveY(strokeProgress) * (strokeEnd.y - strokeStart.y)};
}

void GuidanceBalloons::placeFinger(eng::Node* finger, float displayTime, float stroke) {
  fingerPos = fingerAt(displayTime - timeLeft, stroke);
  if (finger) finger->setAnchoredPosition(fingerPos);
}

void GuidanceBalloons::update() {
  if (over) return;
  const float dt = eng::gameTime().deltaTime;
  if (!shown) {
    // Counting down to a balloon; a spent countdown waits for the camera screen.
    if (timeLeft <= 0) return;
    timeLeft -= dt;
    if (timeLeft > 0) return;
    shown = true;
    applyShown();
    if (onFlightScreen) {
      timeLeft = displayTimeBalloon1;
      balloon1Shown = true;
    } else {
      timeLeft = displayTimeBalloon2;
      balloon2Shown = true;
    }
    return;
  }
  // Placing comes before the time is taken off, so a balloon's first animated frame has the finger
  // at elapsed 0, the start of its stroke.
  placeFinger(finger1, displayTimeBalloon1, stroke1Time);
  placeFinger(finger2, displayTimeBalloon2, stroke2Time);
  timeLeft -= dt;
  if (timeLeft > 0) return;
  if (balloon2Shown) {
    endGuidance(false);  // over for this scene; the device has not finished it yet
  } else {
    shown = false;
    applyShown();
  }
}
