// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_switches.h"

#include "base/preference_keys.h"
#include "base/prefs.h"
#include "sound/audio_source_node.h"

// Reads and writes the two sound switches in the preferences, with on as the default, and applies
// the music switch to a source. Storing a value does not touch a source; the caller does that
// through applyMusicVolume().
int SoundSwitches::effects() { return Prefs::getInt(PrefKeys::kEffects, kOn); }
void SoundSwitches::setEffects(int value) { Prefs::setInt(PrefKeys::kEffects, value); }
int SoundSwitches::music() { return Prefs::getInt(PrefKeys::kMusic, kOn); }
void SoundSwitches::setMusic(int value) { Prefs::setInt(PrefKeys::kMusic, value); }

void SoundSwitches::applyMusicVolume(AudioSourceNode* music, int value) {
  if (!music) return;
  if (value == kOff) music->setVolume(0);
  if (value == kOn) music->setVolume(1);
}

void SoundSwitches::changeMusic(AudioSourceNode* music, std::shared_ptr<const eng::AudioClip> clip) {
  if (!music) return;
  music->stop();
  music->setClip(std::move(clip));
  // The class name is needed because the parameter `music` hides the function.
  if (SoundSwitches::music() == kOn) music->play();
}
