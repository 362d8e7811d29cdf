// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/black_hole.h"

#include "engine/runtime/runtime.h"
#include "objects/flight_messages.h"
#include "objects/image_spin.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"

namespace {

// Turns the hole and passes its position to flightGravity in every running frame. A touch only
// sets a timer that speeds up the turning, while the first rocket contact stops the hum and hands
// the position to flightBlackHoleIn.
constexpr int kSoundSwallow = 0;
constexpr int kSoundWhirl = 1;

}  // namespace

void BlackHole::describe(eng::Schema<BlackHole>& s) {
  describeBase(s);
  s.field("touchTime", &BlackHole::touchTime)
      .field("turnSpeed", &BlackHole::turnSpeed)
      .field("isRandomDirection", &BlackHole::isRandomDirection)
      .field("hum", &BlackHole::hum);
}
PLOMET_COMPONENT(BlackHole);

void BlackHole::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  turn = eng::Quat{};
  turnSpeed = randomTurnDirection(turnSpeed, isRandomDirection);
  soundOn = screenInfo && screenInfo->csMainSound && screenInfo->csMainSound->isSoundOK();
  if (soundOn && hum && hum->clip) hum->play();
}

void BlackHole::touch(eng::Collider*) {
  // Another touch starts the time afresh; it doesn't add to what is left.
  fastSpinLeft = touchTime;
  if (screenInfo) screenInfo->playCuttingOff(sounds, kSoundWhirl);
}

void BlackHole::hitByRocket(eng::Collider*, eng::Vec2, float) {
  if (swallowed) return;
  if (hum) hum->stop();
  if (screenInfo) screenInfo->playOneShot(sounds, kSoundSwallow);
  // Set before the call below, so a contact arriving during it is already ignored.
  swallowed = true;
  flightBlackHoleIn(rect->anchoredPosition());
}

void BlackHole::frameStep() {
  if (!running) return;
  const float dt = eng::gameTime().deltaTime;
  // Chosen before the timer is reduced, so the frame in which it runs out is still fast
  // throughout. At 30 degrees per second and a dt of 0.02, a frame turns 0.6 degrees, or 1.8 when
  // fast.
  const float rate = fastSpinLeft > 0 ? kExcitedRate : 1;
  if (fastSpinLeft > 0) fastSpinLeft -= dt;
  turn = turn * eng::Quat::fromEulerDegrees({0, 0, turnSpeed * rate * dt});
  rect->setLocalRotation(turn);
  flightGravity(rect->anchoredPosition());
}
