// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"

namespace eng {

// Turns calls on a source into voices in the system's pool, tagged with the source's id so that
// stop, pause and volume reach its own sounds. Each start is first offered to holdStart(); if that
// takes it, startHeld() makes the voice instead, so stopping and pausing address held starts too.
AudioSource::AudioSource(AudioSystem& system, std::string name)
    : system_(system), name_(std::move(name)), id_(system.newSourceId()) {}

AudioSource::~AudioSource() {
  system_.dropHeld(*this);
  system_.voices().stopOwner(id_);
}

void AudioSource::setVolume(float volume) {
  // NaN is caught first because clamp would pass it through, its comparisons all being false.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  system_.voices().setOwnerVolume(id_, volume_);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::play() {
  // Stops by handle, since one-shots share the id and stopOwner() would cut them too.
  system_.voices().stop(main_);
  main_ = {};
  system_.dropHeld(*this, true);
  if (!clip_) return;
  system_.want(clip_);
  system_.recordStart(name_, clip_->name());
  if (system_.holdStart(*this, {clip_, pitch_, loop_, 1, true})) return;
  main_ = system_.voices().start(id_, clip_, pitch_, loop_, volume_, 1);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  system_.want(clip);
  system_.recordStart(name_, clip->name());
  const float scale = std::isnan(volumeScale) ? 0.0f : volumeScale;
  if (system_.holdStart(*this, {clip, pitch_, false, scale, false})) return;
  system_.voices().start(id_, std::move(clip), pitch_, false, volume_, scale);
}

VoiceHandle AudioSource::startHeld(const HeldStart& held) {
  // Pitch and loop come from the time of the request, but volume_ is read now, so a setVolume()
  // made in between counts.
  VoiceHandle handle = system_.voices().start(id_, held.clip, held.pitch, held.loop, volume_, held.volumeScale);
  if (held.main) main_ = handle;
  return handle;
}

void AudioSource::stop() {
  system_.dropHeld(*this);
  system_.voices().stopOwner(id_);
  main_ = {};
}

void AudioSource::pause() {
  system_.pauseHeld(*this, true);
  system_.voices().pauseOwner(id_);
}

void AudioSource::unPause() {
  system_.pauseHeld(*this, false);
  system_.voices().resumeOwner(id_);
}

int AudioSource::soundCount() const { return system_.voices().audibleCount(id_) + system_.heldAudibleCount(*this); }

}  // namespace eng
