// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound output: opens the mixer (or, with "no sound", simulates it so every source
// behaves the same without a device), makes clips, and records every sound started so headless
// runs can check what was heard. One instance for the whole run; it must outlive every source
// and should outlive the clips it made. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mix_limiter.h"
#include "engine/audio/pcm_buffer.h"
#include "engine/audio/voice_pool.h"

namespace eng {

class BackgroundWorker;

/// One recorded start of a sound: which source started which clip on which frame.
struct SoundStart {
  std::string sourceName;
  std::string clipName;
  int frame = 0;
  bool operator==(const SoundStart&) const = default;
};

class AudioSystem {
 public:
  /// The device format asked for; the device may choose another rate or channel count.
  static constexpr SampleFormat kRequestedFormat{44100, 2};
  /// Frames per mixer buffer: small, so a tap is heard at once.
  static constexpr int kBufferFrames = 512;

  /// Opens the sound device unless `noSound`. A device that cannot be opened (or a second
  /// system while one holds the device) is logged and simulated instead. `frameTimed`
  /// (replayable runs): how long a sound lasts is told by the frame clock, not the device.
  explicit AudioSystem(bool noSound, bool frameTimed = false);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// True when sounds go to a real mixer (which may itself be SDL's dummy driver).
  bool hasDevice() const { return hasDevice_; }
  /// Layout of every clip's samples.
  SampleFormat format() const { return format_; }

  /// Loads a WAV or OGG file. Without a device only WAV can be decoded. `name` defaults to the
  /// file name without folder and extension. Returns null (and logs) when it cannot be read.
  std::shared_ptr<const AudioClip> loadClip(const std::string& path, const std::string& name = {});

  /// Makes a clip from rendered samples, converted to the device format. Returns null (and
  /// logs) for an empty or malformed buffer.
  std::shared_ptr<const AudioClip> makeClip(const std::string& name, const PcmBuffer& pcm);

  /// Makes a clip whose samples `loader` makes in the device format when the clip is first
  /// played or measured, or between two later frames (see betweenFrames), whichever is first.
  std::shared_ptr<const AudioClip> makeClip(const std::string& name, SampleLoader loader);

  /// Until the first betweenFrames(), a source asked to play a clip whose samples are not there
  /// yet holds that start: it is recorded at once and counts as playing, and it sounds once the
  /// first frame is shown and its clip is made, so that making music never delays the first
  /// picture. The engine asks for this when it starts.
  void holdLoadsUntilFirstFrame() { holding_ = true; }

  /// Makes the clips that are not yet wanted on a worker thread of this system's own, one at a
  /// time, so the frames never wait for the synthesiser; held sounds then start once their clip
  /// is made. With `inStep` (replayable runs) each call of betweenFrames waits for the clip it
  /// gave the worker, so every run has each clip at the same frame. Without this call the clips
  /// are made on the main thread between frames.
  void makeClipsInBackground(bool inStep);

  /// Call between frames, from the end of the first shown frame on. The first call ends the
  /// holding of starts; the held sounds start once their clips are made (at once without a
  /// worker). Every call then has one clip not yet loaded made, so clips are ready before a
  /// touch needs them without one long pause.
  void betweenFrames();
  /// True while clips the current scene wants wait to be made by betweenFrames (or the worker
  /// makes one).
  bool hasClipsToMake() const;

  /// A new scene begins: from now on the clips it names or plays are the ones it uses.
  void beginScene() { ++scene_; }
  /// Notes that the current scene uses `clip` (named by it, or played); a clip whose samples
  /// were let go is made again between frames.
  void want(const std::shared_ptr<const AudioClip>& clip);
  /// Lets go of the samples of every clip made by a loader that the current scene has not
  /// wanted and that no voice plays: another scene's music and sounds hold no memory, and come
  /// back from the sound cache when wanted. The engine calls this after a scene is built, and
  /// betweenFrames() every so often, for the sounds of the last scene that were still playing.
  void releaseUnwanted();

  /// Holds every sound where it is while the game is out of sight (a minimised window), and
  /// lets them go on when it is back, as a phone does with an app in the background.
  void holdOutput(bool held) { voices_->holdOutput(held); }
  /// Whether clips are still to be made or held sounds to start: the frames between which
  /// that happens must keep coming.
  bool hasPendingWork() const { return holding_ || !held_.empty() || hasClipsToMake(); }

  /// Silences every sound without changing the sources; starts are still recorded.
  void setMuted(bool muted);
  bool muted() const { return muted_; }

  /// Advances the clock of simulated sounds by the frame time in seconds; call once a frame.
  /// With a device that is not frame-timed, real time governs and this does nothing.
  void advanceTime(double seconds) { voices_->advanceTime(seconds); }

  /// Frame number stamped on recorded starts: a fixed value, or a function asked at each start
  /// (which takes precedence while set; pass an empty function to go back to the fixed value).
  void setFrame(int frame) { frame_ = frame; }
  void setFrameSource(std::function<int()> frameSource) { frameSource_ = std::move(frameSource); }

  /// Returns the starts recorded since the last call, oldest first, and forgets them.
  std::vector<SoundStart> takeStarts();

  /// Sounds of every source that are playing or paused (held starts included).
  int busyCount() const { return voices_->busyCount() + static_cast<int>(held_.size()); }

 private:
  friend class AudioSource;
  struct Held {
    AudioSource* source;
    AudioSource::HeldStart start;
    bool paused = false;
  };

  int newSourceId() { return nextSourceId_++; }
  /// Holds `start` of `source` when its clip is not loaded before the first frame; false plays it now.
  bool holdStart(AudioSource& source, AudioSource::HeldStart start);
  void dropHeld(const AudioSource& source, bool mainOnly = false);
  void pauseHeld(const AudioSource& source, bool paused);
  int heldAudibleCount(const AudioSource& source) const;  // held and not paused
  VoicePool& voices() { return *voices_; }
  void recordStart(const std::string& sourceName, const std::string& clipName);
  void startHeldWhoseClipsAreMade();
  void makeNextClip();
  /// Whether the current scene wants `clip` (a clip not made by a loader always counts).
  bool wantedNow(const AudioClip& clip) const;
  bool openDevice();
  std::vector<int16_t> decodeWithoutDevice(const std::string& path);

  // The post-mix stage that keeps the output below full scale; used by the mixer's thread.
  std::unique_ptr<MixLimiter> limiter_;
  bool hasDevice_ = false;
  bool muted_ = false;
  SampleFormat format_ = kRequestedFormat;
  std::unique_ptr<VoicePool> voices_;
  int nextSourceId_ = 1;
  int frame_ = 0;
  std::function<int()> frameSource_;
  std::vector<SoundStart> starts_;
  bool holding_ = false;
  std::vector<Held> held_;
  std::deque<std::weak_ptr<const AudioClip>> unloaded_;  // oldest first
  // Every clip made by a loader, and the last scene that wanted it.
  struct Wanted {
    std::weak_ptr<const AudioClip> clip;
    int scene = 0;
  };
  std::unordered_map<const AudioClip*, Wanted> made_;
  int scene_ = 0;
  int framesSinceRelease_ = 0;
  bool inStep_ = false;
  std::weak_ptr<const AudioClip> onWorker_;  // the clip the worker was given last
  // Declared last so it goes first: a clip it is making is finished before the system goes.
  std::unique_ptr<BackgroundWorker> worker_;
};

}  // namespace eng
