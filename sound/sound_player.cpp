// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_player.h"

#include "sound/audio_source_node.h"
#include "sound/sound_switches.h"

// Plays effects on two sources, one that layers sounds and one that is stopped before each new
// sound. awake() replaces the scene's `effectsSetting` with the stored switch; setSound() changes
// only this copy and does not store it. The numbered calls look up a clip and pass it to the clip
// versions, which check the switch and the source.
void SoundPlayer::describe(eng::Schema<SoundPlayer>& s) {
  s.field("overlappingSource", &SoundPlayer::overlappingSource)
      .field("cuttingSource", &SoundPlayer::cuttingSource)
      .field("effects", &SoundPlayer::effects)
      .field("effectsSetting", &SoundPlayer::effectsSetting);
}
PLOMET_COMPONENT(SoundPlayer);

void SoundPlayer::awake() {
  effectsSetting = SoundSwitches::effects();
  applyVolume();
}

void SoundPlayer::setSound(int setting) {
  effectsSetting = setting;
  applyVolume();
}

// The volume silences sounds already playing; the isOff() checks in the play methods keep new ones
// from starting.
void SoundPlayer::applyVolume() {
  const float v = isOff() ? 0.0f : 1.0f;
  if (overlappingSource) overlappingSource->setVolume(v);
  if (cuttingSource) cuttingSource->setVolume(v);
}

bool SoundPlayer::isOff() const { return effectsSetting == SoundSwitches::kOff; }

// The pointer leads into `effects`, so it must not be kept across a change to that list.
const SoundPlayer::Clip* SoundPlayer::numbered(int n) const {
  if (n < 0 || n >= static_cast<int>(effects.size())) return nullptr;
  return &effects[static_cast<size_t>(n)];
}

void SoundPlayer::PlaySoundSE(int n) {
  if (const Clip* c = numbered(n)) PlaySoundSE(*c);
}

void SoundPlayer::PlaySoundSE2(int n) {
  if (const Clip* c = numbered(n)) PlaySoundSE2(*c);
}

void SoundPlayer::PlaySoundSE(const Clip& clip) {
  if (isOff() || !overlappingSource) return;
  overlappingSource->playOneShot(clip);
}

void SoundPlayer::PlaySoundSE2(const Clip& clip) {
  if (isOff() || !cuttingSource) return;
  cuttingSource->stop();
  cuttingSource->playOneShot(clip);
}

void SoundPlayer::PlaySoundSEifStop(const Clip& clip) {
  if (isOff() || !overlappingSource || overlappingSource->isPlaying()) return;
  overlappingSource->playOneShot(clip);
}

// Stopping ignores the switch, so it works while effects are off too.
void SoundPlayer::PlaySoundSE_Stop() {
  if (overlappingSource) overlappingSource->stop();
}

void SoundPlayer::allStop() {
  PlaySoundSE_Stop();
  if (cuttingSource) cuttingSource->stop();
}
