// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_player.h"

#include "sound/audio_source_node.h"
#include "sound/sound_switches.h"

void SoundPlayer::describe(eng::Schema<SoundPlayer>& s) {
  s.field("as1", &SoundPlayer::as1)
      .field("as2", &SoundPlayer::as2)
      .field("SEs", &SoundPlayer::SEs)
      .field("isSound", &SoundPlayer::isSound);
}
PLOMET_COMPONENT(SoundPlayer);

void SoundPlayer::awake() {
  isSound = SoundSwitches::effects();
  setVol();
}

void SoundPlayer::setSound(int s) {
  isSound = s;
  setVol();
}

void SoundPlayer::setVol() {
  const float v = isOff() ? 0.0f : 1.0f;
  if (as1) as1->setVolume(v);
  if (as2) as2->setVolume(v);
}

bool SoundPlayer::isOff() const { return isSound == SoundSwitches::kOff; }

const SoundPlayer::Clip* SoundPlayer::numbered(int n) const {
  if (n < 0 || n >= static_cast<int>(SEs.size())) return nullptr;
  return &SEs[static_cast<size_t>(n)];
}

void SoundPlayer::PlaySoundSE(int n) {
  if (const Clip* c = numbered(n)) PlaySoundSE(*c);
}

void SoundPlayer::PlaySoundSE2(int n) {
  if (const Clip* c = numbered(n)) PlaySoundSE2(*c);
}

void SoundPlayer::PlaySoundSE(const Clip& clip) {
  if (isOff() || !as1) return;
  as1->playOneShot(clip);
}

void SoundPlayer::PlaySoundSE2(const Clip& clip) {
  if (isOff() || !as2) return;
  as2->stop();
  as2->playOneShot(clip);
}

void SoundPlayer::PlaySoundSEifStop(const Clip& clip) {
  if (isOff() || !as1 || as1->isPlaying()) return;
  as1->playOneShot(clip);
}

void SoundPlayer::PlaySoundSE_Stop() {
  if (as1) as1->stop();
}

void SoundPlayer::allStop() {
  PlaySoundSE_Stop();
  if (as2) as2->stop();
}
