// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named player of clips, like a speaker on an object: one main clip that play() restarts,
// any number of overlapping one-shots, and stop/pause that touch only this source's sounds.
// Nothing ties a source to a scene, so one on a persistent object plays on across scene loads.
// Safe to destroy while playing (its sounds stop). Main thread only.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_pool.h"

namespace eng {

class AudioSystem;

class AudioSource {
 public:
  /// `system` must outlive the source. `name` is what recorded starts show.
  AudioSource(AudioSystem& system, std::string name);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  const std::string& name() const { return name_; }

  /// Loudness 0..1 (clamped); applies at once to the sounds already playing.
  void setVolume(float volume);
  float volume() const { return volume_; }

  /// Whether play() repeats the clip until stopped; applies from the next play().
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

  /// Speed and pitch factor, 1 = as recorded (clamped to kMinPitch..kMaxPitch, used in whole
  /// cents); applies from the next start.
  void setPitch(float pitch);
  float pitch() const { return pitch_; }

  /// The clip play() plays; null plays nothing. Changing it does not stop what plays.
  void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  /// Starts the clip from its beginning, replacing the clip's previous play on this source
  /// (one-shots go on).
  void play();

  /// Plays `clip` once over whatever this source is playing, at volume × `volumeScale` (0..1).
  void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

  /// Stops every sound of this source, one-shots included.
  void stop();

  /// Holds every sound of this source where it is; unPause() continues them.
  void pause();
  void unPause();

  /// True while any sound of this source is audible; false once all ended, stopped or paused.
  bool isPlaying() const { return soundCount() > 0; }

  /// Sounds of this source audible now (the clip and its one-shots), counting those held until
  /// the first frame (see AudioSystem::holdLoadsUntilFirstFrame).
  int soundCount() const;

 private:
  friend class AudioSystem;
  /// A start asked for before the first frame, of a clip whose samples are not there yet.
  struct HeldStart {
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1;
    bool loop = false;
    float volumeScale = 1;
    bool main = false;  // the clip of play(), which the next play() replaces
  };

  /// Starts a sound held until the first frame, as play() or playOneShot() would have.
  VoiceHandle startHeld(const HeldStart& held);

  AudioSystem& system_;
  std::string name_;
  int id_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  std::shared_ptr<const AudioClip> clip_;
  VoiceHandle main_;
};

}  // namespace eng
