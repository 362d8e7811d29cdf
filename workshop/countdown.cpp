// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/countdown.h"

#include <cmath>

#include "frame/screen_info.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "sound/sound_player.h"

// Steps a countdown through wait, count, go picture and end. startCount sets it going and update
// advances it, with one timer that is given a new meaning at each change of status. The digits and
// bar are worked out from the time left, while the sounds follow their own schedule; they need
// Init first, as playSound stays silent without a ScreenInfo.
void Countdown::describe(eng::Schema<Countdown>& s) {
  s.field("waitBeforeStart", &Countdown::waitBeforeStart)
      .field("picture", &Countdown::picture)
      .field("display", &Countdown::display)
      .field("digitSprites", &Countdown::digitSprites)
      .field("goSprite", &Countdown::goSprite)
      .field("tenthsBar", &Countdown::tenthsBar)
      .field("goShowTime", &Countdown::goShowTime)
      .field("countSounds", &Countdown::countSounds);
}
PLOMET_COMPONENT(Countdown);

void Countdown::Init(ScreenInfo& screen) {
  scrInfo = &screen;
  hide();
}

void Countdown::hide() {
  if (display) display->setActive(false);
}

void Countdown::startCount() {
  timer = waitBeforeStart;
  showNumbers(timer, true);
  status = kWaiting;
  if (display) display->setActive(true);
}

void Countdown::playSound(int n) {
  if (!scrInfo || !scrInfo->csMainSound) return;
  if (n >= 0 && n < static_cast<int>(countSounds.size()) && countSounds[n]) {
    scrInfo->csMainSound->PlaySoundSE(countSounds[n]);
  }
}

void Countdown::showNumbers(float t, bool first) {
  const int count = static_cast<int>(digitSprites.size());
  // Rounding up keeps a digit for its whole second: 2.4 left gives index 2, the digit 3, and 2.0
  // gives index 1, the digit 2.
  int index = static_cast<int>(std::ceil(t)) - 1;
  // With no digits the index becomes -1 and the picture is left alone.
  if (first || index >= count) index = count - 1;
  if (index >= 0 && picture) {
    picture->sprite = digitSprites[index];
    picture->setNativeSize();
  }
  // For 2.45 left this is 24 % 10 = 4, so the first four segments show.
  const int tenths = static_cast<int>(t * 10) % 10;
  for (int i = 0; i < static_cast<int>(tenthsBar.size()); ++i) {
    if (tenthsBar[i]) tenthsBar[i]->setActive(first || i + 1 <= tenths);
  }
}

void Countdown::update() {
  float dt = eng::gameTime().deltaTime;
  switch (status) {
    case kWaiting:
      timer -= dt;
      if (timer <= 0) {
        nextSound = 3;
        // Due at the full count, so the spoken 3 plays on the first counting frame, then 2 and 1 a
        // second apart.
        nextSoundAt = kCountSeconds;
        status = kCounting;
        timer = kCountSeconds;
      }
      break;
    case kCounting:
      timer -= dt;
      if (timer > 0) {
        if (timer <= nextSoundAt) {
          playSound(nextSound);
          nextSound -= 1;
          nextSoundAt -= 1;
        }
        showNumbers(timer, false);
      } else {
        playSound(0);
        if (picture) {
          picture->sprite = goSprite;
          picture->setNativeSize();
        }
        for (eng::Node* b : tenthsBar) {
          if (b) b->setActive(false);
        }
        status = kGo;
        timer = 0;
      }
      break;
    case kGo:
      // The timer now runs upwards as a share of goShowTime: at 0.6, a frame of 0.06 seconds adds
      // 0.1.
      timer += dt / goShowTime;
      if (timer >= 1) status = kEnd;
      break;
    default:
      break;
  }
}
