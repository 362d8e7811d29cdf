// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/obj_blackhole.h"

#include "engine/runtime/runtime.h"
#include "objects/flight_messages.h"
#include "objects/img_roll.h"
#include "sound/audio_source_node.h"
#include "sound/main_sound.h"

namespace {

// Turns the hole and reports its position to the flight controller in each running frame, and
// reports the capture once. A touch only loads a timer, which frameStep runs down while turning at
// the faster rate.
constexpr int kSoundSwallow = 0;

}  // namespace

void obj_blackhole::describe(eng::Schema<obj_blackhole>& s) {
  describeBase(s);
  s.field("touchTime", &obj_blackhole::touchTime)
      .field("rollZperTime", &obj_blackhole::rollZperTime)
      .field("isRandomDirection", &obj_blackhole::isRandomDirection)
      .field("mySnd", &obj_blackhole::mySnd);
}
PLOMET_COMPONENT(obj_blackhole);

void obj_blackhole::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) {
  objBase::Init(s, parent, pos);
  // Matches the unturned rotation that the base Init has just set; frameStep builds on que and
  // overwrites the node's rotation with it.
  que = eng::Quat{};
  rollZperTime = randomRollDirection(rollZperTime, isRandomDirection);
  isSoundOk = scrInfo && scrInfo->csMainSound && scrInfo->csMainSound->isSoundOK();
  if (isSoundOk && mySnd && mySnd->clip) mySnd->play();
}

void obj_blackhole::touch(eng::Collider*) { tm = touchTime; }

void obj_blackhole::objHit(eng::Collider*, eng::Vec2, float) {
  // One contact is enough: later ones must not restart the swallow sound or the capture.
  if (isHit) return;
  if (mySnd) mySnd->stop();
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundSwallow);
  isHit = true;
  flightBlackHoleIn(myRect->anchoredPosition());
}

void obj_blackhole::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  // Chosen before the timer drops, so the frame in which it runs out still turns fast.
  const float rate = tm > 0 ? kExcitedRate : 1;
  if (tm > 0) tm -= dt;
  que = que * eng::Quat::fromEulerDegrees({0, 0, rollZperTime * rate * dt});
  myRect->setLocalRotation(que);
  flightGravity(myRect->anchoredPosition());
}
