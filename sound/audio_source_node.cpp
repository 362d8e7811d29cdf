// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audio_source_node.h"

#include "engine/audio/audio_system.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

// Wraps an engine audio source that source() makes on demand from the clip, volume and loop
// fields. The setters keep fields and source in step, but a field written directly does not reach
// a source that already exists. Playing and setting volume or pitch create the source, while
// stopping, pausing and querying leave a missing one missing.
void AudioSourceNode::describe(eng::Schema<AudioSourceNode>& s) {
  s.field("clip", &AudioSourceNode::clip)
      .field("volume", &AudioSourceNode::volume)
      .field("loop", &AudioSourceNode::loop)
      .field("playOnAwake", &AudioSourceNode::playOnAwake);
}
PLOMET_COMPONENT(AudioSourceNode);

eng::AudioSource* AudioSourceNode::source() {
  if (source_) return source_.get();
  eng::Runtime* rt = eng::Runtime::current();
  if (!rt || !rt->audio) return nullptr;
  source_ = std::make_unique<eng::AudioSource>(*rt->audio, node() ? node()->path() : "audio");
  source_->setClip(clip);
  source_->setVolume(volume);
  source_->setLoop(loop);
  return source_.get();
}

void AudioSourceNode::onEnable() {
  if (playOnAwake) play();
}

// A switched-off speaker falls silent, as it does in the common engines.
void AudioSourceNode::onDisable() { stop(); }

void AudioSourceNode::onDestroy() { source_.reset(); }

void AudioSourceNode::setClip(std::shared_ptr<const eng::AudioClip> newClip) {
  // The field is enough when no source exists yet, since source() hands it over on creation.
  clip = std::move(newClip);
  if (source_) source_->setClip(clip);
}

void AudioSourceNode::setVolume(float v) {
  if (eng::AudioSource* s = source()) {
    // The volume is read back so that the field holds what the source accepted. Without audio the
    // raw value is kept for a source made later.
    s->setVolume(v);
    volume = s->volume();
  } else {
    volume = v;
  }
}

void AudioSourceNode::setLoop(bool v) {
  loop = v;
  if (source_) source_->setLoop(v);
}

void AudioSourceNode::setPitch(float pitch) {
  // Pitch has no field of its own: without audio the value is dropped, and pitch() goes on
  // reporting 1.
  if (eng::AudioSource* s = source()) s->setPitch(pitch);
}

float AudioSourceNode::pitch() const { return source_ ? source_->pitch() : 1.0f; }

void AudioSourceNode::play() {
  if (eng::AudioSource* s = source()) s->play();
}

void AudioSourceNode::playOneShot(std::shared_ptr<const eng::AudioClip> oneShot) {
  if (eng::AudioSource* s = source()) s->playOneShot(std::move(oneShot));
}

void AudioSourceNode::stop() {
  if (source_) source_->stop();
}

void AudioSourceNode::pause() {
  if (source_) source_->pause();
}

void AudioSourceNode::unPause() {
  if (source_) source_->unPause();
}

bool AudioSourceNode::isPlaying() const { return source_ && source_->isPlaying(); }
