// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/countdown.h"

#include <cmath>

#include "frame/screen_info.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "sound/sound_player.h"

void Countdown::describe(eng::Schema<Countdown>& s) {
  s.field("WaitBeforeCountDownStart", &Countdown::WaitBeforeCountDownStart)
      .field("myImg", &Countdown::myImg)
      .field("dispRoot", &Countdown::dispRoot)
      .field("spCount123", &Countdown::spCount123)
      .field("spGo", &Countdown::spGo)
      .field("bar9", &Countdown::bar9)
      .field("timeGoDisp", &Countdown::timeGoDisp)
      .field("acCountdown", &Countdown::acCountdown);
}
PLOMET_COMPONENT(Countdown);

void Countdown::Init(ScreenInfo& _scrInfo) {
  scrInfo = &_scrInfo;
  hyde();
}

void Countdown::hyde() {
  if (dispRoot) dispRoot->setActive(false);
}

void Countdown::CountDownStart() {
  tm = WaitBeforeCountDownStart;
  dispNumbers(tm, true);
  status = kWaiting;
  if (dispRoot) dispRoot->setActive(true);
}

void Countdown::play(int n) {
  if (!scrInfo || !scrInfo->csMainSound) return;
  if (n >= 0 && n < static_cast<int>(acCountdown.size()) && acCountdown[n]) {
    scrInfo->csMainSound->PlaySoundSE(acCountdown[n]);
  }
}

void Countdown::dispNumbers(float t, bool first) {
  const int count = static_cast<int>(spCount123.size());
  int index = static_cast<int>(std::ceil(t)) - 1;
  if (first || index >= count) index = count - 1;
  if (index >= 0 && myImg) {
    myImg->sprite = spCount123[index];
    myImg->setNativeSize();
  }
  const int tenths = static_cast<int>(t * 10) % 10;
  for (int i = 0; i < static_cast<int>(bar9.size()); ++i) {
    if (bar9[i]) bar9[i]->setActive(first || i + 1 <= tenths);
  }
}

void Countdown::update() {
  float dt = eng::gameTime().deltaTime;
  switch (status) {
    case kWaiting:
      tm -= dt;
      if (tm <= 0) {
        sndPos = 3;
        tmNext = kCountSeconds;
        status = kCounting;
        tm = kCountSeconds;
      }
      break;
    case kCounting:
      tm -= dt;
      if (tm > 0) {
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
