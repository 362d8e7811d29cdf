// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/count_down_ctrl.h"

#include <cmath>

#include "app/screen_info.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "sound/main_sound.h"

// Runs a countdown as a state machine on frame time: CountDownStart enters kWaiting, and update
// moves on through kCounting and kGo to kEnd, which isEnd reports. The states share tm: it counts
// seconds down while waiting and counting, then runs from 0 up to 1 as a share of timeGoDisp. Init
// has to come first for the sounds, since play stays silent without scrInfo. Reaching kEnd leaves
// the display as it is until hyde is called.
void countDownCtrl::describe(eng::Schema<countDownCtrl>& s) {
  s.field("WaitBeforeCountDownStart", &countDownCtrl::WaitBeforeCountDownStart)
      .field("myImg", &countDownCtrl::myImg)
      .field("dispRoot", &countDownCtrl::dispRoot)
      .field("spCount123", &countDownCtrl::spCount123)
      .field("spGo", &countDownCtrl::spGo)
      .field("bar9", &countDownCtrl::bar9)
      .field("timeGoDisp", &countDownCtrl::timeGoDisp)
      .field("acCountdown", &countDownCtrl::acCountdown);
}
PLOMET_COMPONENT(countDownCtrl);

void countDownCtrl::Init(ScreenInfo& _scrInfo) {
  scrInfo = &_scrInfo;
  hyde();
}

void countDownCtrl::hyde() {
  if (dispRoot) dispRoot->setActive(false);
}

void countDownCtrl::CountDownStart() {
  tm = WaitBeforeCountDownStart;
  dispNumbers(tm, true);
  status = kWaiting;
  if (dispRoot) dispRoot->setActive(true);
}

void countDownCtrl::play(int n) {
  if (!scrInfo || !scrInfo->csMainSound) return;
  if (n >= 0 && n < static_cast<int>(acCountdown.size()) && acCountdown[n]) {
    scrInfo->csMainSound->PlaySoundSE(acCountdown[n]);
  }
}

void countDownCtrl::dispNumbers(float t, bool first) {
  const int count = static_cast<int>(spCount123.size());
  // Rounding up gives the digit on show, and the list starts at digit 1: t = 2.4 gives 3 and so
  // index 2, while t = 2.0 gives index 1.
  int index = static_cast<int>(std::ceil(t)) - 1;
  // The first display gets the waiting time as t, which says nothing about the digit, so the last
  // one is forced. With an empty list the index becomes -1 and the picture is left alone.
  if (first || index >= count) index = count - 1;
  if (index >= 0 && myImg) {
    myImg->sprite = spCount123[index];
    myImg->setNativeSize();
  }
  // At t = 2.47 this is 24 % 10 = 4, so segments 0 to 3 show; at exactly 2.0 it is 0 and the bar
  // is empty.
  const int tenths = static_cast<int>(t * 10) % 10;
  for (int i = 0; i < static_cast<int>(bar9.size()); ++i) {
    if (bar9[i]) bar9[i]->setActive(first || i + 1 <= tenths);
  }
}

void countDownCtrl::update() {
  float dt = eng::gameTime().deltaTime;
  switch (status) {
    case kWaiting:
      tm -= dt;
      if (tm <= 0) {
        sndPos = 3;
        tmNext = kCountSeconds;
        status = kCounting;
        // The count starts from its full length, whatever the wait overshot. tmNext has the same
        // value, so the next frame that takes time off tm plays clip 3.
        tm = kCountSeconds;
      }
      break;
    case kCounting:
      tm -= dt;
      if (tm > 0) {
        // The thresholds 3, 2 and 1 play clips 3, 2 and 1. tmNext then stands at 0, which tm
        // cannot meet in this branch, so clip 0 is left for the go step.
        if (tm <= tmNext) {
          play(sndPos);
          sndPos -= 1;
          tmNext -= 1;
        }
        dispNumbers(tm, false);
      } else {
        play(0);
        if (myImg) {
          myImg->sprite = spGo;
          myImg->setNativeSize();
        }
        for (eng::Node* b : bar9) {
          if (b) b->setActive(false);
        }
        status = kGo;
        tm = 0;
      }
      break;
    case kGo:
      tm += dt / timeGoDisp;
      if (tm >= 1) status = kEnd;
      break;
    default:
      break;
  }
}
