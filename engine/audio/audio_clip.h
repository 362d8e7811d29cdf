// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound that sources play: immutable samples in the mixer's layout, shared by every source
// that plays it. Created by AudioSystem (from a file, from rendered samples, or from a loader
// that makes the samples when the clip is first played or measured, or on a background worker).

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/sample_convert.h"

struct Mix_Chunk;

namespace eng {

/// Makes a clip's samples, interleaved in the given format; none when it cannot. It may run on a
/// background worker, so it must not touch what the main thread uses.
using SampleLoader = std::function<std::vector<int16_t>(SampleFormat)>;

class AudioClip {
 public:
  /// `samples` are interleaved in `format`. With `forMixer` the clip hands out mixer chunks;
  /// without (no sound device) it only knows its lengths.
  AudioClip(std::string name, std::vector<int16_t> samples, SampleFormat format, bool forMixer);
  /// A clip whose samples `loader` makes on first use (any length, chunk, or load()).
  AudioClip(std::string name, SampleLoader loader, SampleFormat format, bool forMixer);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// The name sources record when they start this clip.
  const std::string& name() const { return name_; }

  /// Whether the main thread has the samples (a clip made from samples always has). Main thread only.
  bool loaded() const { return !making_; }
  /// Makes the samples now if they are not yet there, or waits for the worker when it is making
  /// them; a loader that makes none leaves a clip that plays nothing (and says so in the log).
  /// The loader runs once, whichever thread runs it. Main thread only.
  void load() const;

  /// A job for a background worker that makes the samples, unless the main thread has begun to
  /// make them. It keeps what it needs alive, so the clip may go while it runs.
  std::function<void()> makeInBackground() const;
  /// Takes the samples a background job has finished; true once the samples are there. Never
  /// waits. Main thread only.
  bool takeMadeSamples() const;

  /// Whether release() can let the samples go: the clip's loader makes them again.
  bool releasable() const { return static_cast<bool>(loader_); }
  /// Lets the samples and the pitched chunks go, so that the clip holds memory again only when
  /// next played or measured (its loader makes the samples anew). Only for a clip no voice
  /// plays. Main thread only.
  void release() const;

  /// The samples as the mixer plays them at pitch 1, interleaved in format() (made first if
  /// they are not yet there). Main thread only.
  const std::vector<int16_t>& samples() const;
  SampleFormat format() const { return format_; }

  /// Length in frames and seconds at pitch 1.
  int frameCount() const;
  double seconds() const;

  /// Length in frames and seconds when played at `pitch` (quantised to whole cents).
  int frameCountAt(float pitch) const;
  double secondsAt(float pitch) const;

  /// The mixer chunk that plays this clip at `pitch`, resampled once per cent step and kept for
  /// the clip's lifetime; null without a mixer. Main thread only.
  Mix_Chunk* chunkAt(float pitch) const;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Pitched {
    std::vector<int16_t> samples;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // points into samples, freed first
  };

  // The hand-over between whichever thread makes the samples and the main thread.
  struct Making {
    std::mutex mutex;
    std::condition_variable finished;
    SampleLoader loader;  // taken by the thread that runs it
    bool started = false;
    bool done = false;
    std::vector<int16_t> samples;
  };

  std::string name_;
  SampleFormat format_;
  bool forMixer_;
  SampleLoader loader_;  // kept for a release; empty for a clip made from samples
  mutable std::shared_ptr<Making> making_;  // null once the main thread has the samples
  mutable std::vector<int16_t> samples_;
  mutable std::map<int, Pitched> byCents_;
};

}  // namespace eng
