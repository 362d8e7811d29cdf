// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/black_hole.h"

#include "engine/runtime/runtime.h"
#include "objects/flight_messages.h"
#include "objects/image_spin.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"

namespace {

constexpr int kSoundSwallow = 0;

}  // namespace

void BlackHole::describe(eng::Schema<BlackHole>& s) {
  describeBase(s);
  s.field("touchTime", &BlackHole::touchTime)
      .field("rollZperTime", &BlackHole::rollZperTime)
      .field("isRandomDirection", &BlackHole::isRandomDirection)
      .field("mySnd", &BlackHole::mySnd);
}
PLOMET_COMPONENT(BlackHole);

void BlackHole::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::Init(s, parent, pos);
  que = eng::Quat{};
  rollZperTime = randomRollDirection(rollZperTime, isRandomDirection);
  isSoundOk = scrInfo && scrInfo->csMainSound && scrInfo->csMainSound->isSoundOK();
  if (isSoundOk && mySnd && mySnd->clip) mySnd->play();
}

void BlackHole::touch(eng::Collider*) { tm = touchTime; }

void BlackHole::objHit(eng::Collider*, eng::Vec2, float) {
  if (isHit) return;
  if (mySnd) mySnd->stop();
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundSwallow);
  isHit = true;
  flightBlackHoleIn(myRect->anchoredPosition());
}

void BlackHole::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  const float rate = tm > 0 ? kExcitedRate : 1;
  if (tm > 0) tm -= dt;
  que = que * eng::Quat::fromEulerDegrees({0, 0, rollZperTime * rate * dt});
  myRect->setLocalRotation(que);
  flightGravity(myRect->anchoredPosition());
}
