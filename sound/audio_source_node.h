// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio source as a component, so scene and template files can hold speakers with their
// clip, volume and loop setting. The engine source is made on first use and named after the
// node's path, which is what recorded starts show. Without an audio system every call is a no-op.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class AudioSourceNode : public eng::Component {
 public:
  std::shared_ptr<const eng::AudioClip> clip;
  float volume = 1;
  bool loop = false;
  /// Plays the clip each time the component becomes enabled.
  bool playOnAwake = false;

  static void describe(eng::Schema<AudioSourceNode>& s);
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void setClip(std::shared_ptr<const eng::AudioClip> newClip);
  void setVolume(float v);
  void setLoop(bool v);
  void setPitch(float pitch);
  float pitch() const;

  /// Starts the clip from its beginning (one-shots go on).
  void play();
  /// Plays `oneShot` once over whatever this source plays; a null clip plays nothing.
  void playOneShot(std::shared_ptr<const eng::AudioClip> oneShot);
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const;

 private:
  /// The engine source, made with the current fields on first use; null without audio.
  eng::AudioSource* source();

  std::unique_ptr<eng::AudioSource> source_;
};
