// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/main_sound.h"

#include "app/android_info.h"
#include "sound/audio_source_node.h"

// Plays effects through two sources and applies the switch twice: the playing methods return early
// when it is off, and setVol mutes both sources. awake reads the saved switch, while setSound
// changes it for this object only; both then call setVol so that volume and switch agree. Numbered
// calls look up their clip and pass it to the overload that takes one.
void mainSound::describe(eng::Schema<mainSound>& s) {
  s.field("as1", &mainSound::as1)
      .field("as2", &mainSound::as2)
      .field("SEs", &mainSound::SEs)
      .field("isSound", &mainSound::isSound);
}
PLOMET_COMPONENT(mainSound);

void mainSound::awake() {
  isSound = AndroidInfo::getSe();
  setVol();
}

void mainSound::setSound(int s) {
  isSound = s;
  setVol();
}

void mainSound::setVol() {
  const float v = isOff() ? 0.0f : 1.0f;
  // Setting the volume also silences effects that were already playing when the switch went off.
  if (as1) as1->setVolume(v);
  if (as2) as2->setVolume(v);
}

bool mainSound::isOff() const { return isSound == AndroidInfo::kSwitchOff; }

const mainSound::Clip* mainSound::numbered(int n) const {
  if (n < 0 || n >= static_cast<int>(SEs.size())) return nullptr;
  // Points into SEs, so the result is for immediate use; changing the table could leave it
  // dangling.
  return &SEs[static_cast<size_t>(n)];
}

void mainSound::PlaySoundSE(int n) {
  if (const Clip* c = numbered(n)) PlaySoundSE(*c);
}

void mainSound::PlaySoundSE2(int n) {
  if (const Clip* c = numbered(n)) PlaySoundSE2(*c);
}

void mainSound::PlaySoundSE(const Clip& clip) {
  if (isOff() || !as1) return;
  as1->playOneShot(clip);
}

void mainSound::PlaySoundSE2(const Clip& clip) {
  if (isOff() || !as2) return;
  // playOneShot alone would sound over the previous effect, so the stop is what cuts it off.
  as2->stop();
  as2->playOneShot(clip);
}

void mainSound::PlaySoundSEifStop(const Clip& clip) {
  if (isOff() || !as1 || as1->isPlaying()) return;
  as1->playOneShot(clip);
}

void mainSound::PlaySoundSE_Stop() {
  if (as1) as1->stop();
}

void mainSound::allStop() {
  PlaySoundSE_Stop();
  if (as2) as2->stop();
}
