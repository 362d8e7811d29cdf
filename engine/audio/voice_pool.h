// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mixer channels that sources play on. Each sound started takes a free channel tagged with
// its source's id, so a source stops, pauses and counts only its own sounds. Channels play
// kMixHeadroom times quieter than their volume, which the output's limiter makes up for. Without a sound
// device the channels are simulated: a sound lasts its clip's length on a clock the frame loop
// advances. A frame-timed pool (headless runs) plays on the mixer but answers from that clock
// too, because the mixer's own progress follows real time and would differ between replays.
// Main thread only.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

/// One started sound, valid while `serial` matches its channel's.
struct VoiceHandle {
  int channel = -1;
  unsigned serial = 0;
};

class VoicePool {
 public:
  /// Channels made at first; the pool doubles them whenever all are busy.
  static constexpr int kInitialChannels = 16;

  /// `withMixer`: drive the opened mixer's channels; otherwise simulate them. `frameTimed`:
  /// whether a sound still plays is told by the frame clock, with or without a mixer.
  explicit VoicePool(bool withMixer, bool frameTimed = false);
  ~VoicePool();  // halts every channel and lets go of their clips
  VoicePool(const VoicePool&) = delete;
  VoicePool& operator=(const VoicePool&) = delete;

  /// Starts `clip` for `owner` (> 0) at `pitch`, looping forever when `loop`, at the volume
  /// `ownerVolume` × `volumeScale` (each 0..1). Keeps the clip alive while it plays.
  /// Returns an empty handle (channel -1) when the clip is empty or the mixer refuses.
  VoiceHandle start(int owner, std::shared_ptr<const AudioClip> clip, float pitch, bool loop,
                    float ownerVolume, float volumeScale);

  /// Halts the sound of `handle` if it is still the one playing there.
  void stop(VoiceHandle handle);

  /// Holds the sound of `handle` where it is, if it is still the one playing there.
  void pause(VoiceHandle handle);

  void stopOwner(int owner);
  void pauseOwner(int owner);
  void resumeOwner(int owner);
  /// Applies a new owner volume (0..1) to the owner's sounds, keeping each one's scale.
  void setOwnerVolume(int owner, float ownerVolume);

  /// Sounds of `owner` that are audible now (started, not finished, not paused).
  int audibleCount(int owner) const;
  /// Sounds of every owner that are playing or paused.
  int busyCount() const;
  /// Whether a sound of `clip` is playing or paused.
  bool plays(const AudioClip& clip) const;

  /// Advances the simulated clock by `seconds` (>= 0); a mixer that is not frame-timed
  /// follows real time instead.
  void advanceTime(double seconds);

  /// Holds every sound on the mixer where it is while the game is out of sight, and lets
  /// those go on again; the sources' own pauses are left as they are.
  void holdOutput(bool held);

 private:
  struct Channel {
    int owner = 0;
    unsigned serial = 0;
    float volumeScale = 1;
    std::shared_ptr<const AudioClip> clip;
    // Simulated playback: start time and length on the pool's clock, pause time or < 0.
    double startedAt = 0;
    double length = 0;
    double pausedAt = -1;
    bool loop = false;
    bool simulatedOn = false;
  };

  bool busy(int channel) const;  // playing or paused
  bool paused(int channel) const;
  void halt(int channel);
  void pauseChannel(int channel);
  int takeFreeChannel();
  void applyVolume(int channel, float ownerVolume);

  bool withMixer_;
  // The mixer tells what still plays; otherwise the pool's own clock does.
  bool mixerTells_;
  double now_ = 0;
  unsigned nextSerial_ = 1;
  std::vector<Channel> channels_;
  std::vector<VoiceHandle> heldByOutput_;
};

}  // namespace eng
