// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound that sources play: immutable samples in the mixer's layout, shared by every source
// that plays it. Created by AudioSystem (from a file, from rendered samples, or from a loader
// that makes the samples when the clip is first played or measured).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sample_convert.h"

struct Mix_Chunk;

namespace eng {

/// Makes a clip's samples, interleaved in the given format; none when it cannot.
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

  /// Whether the samples are there (a clip made from samples always is).
  bool loaded() const { return !loader_; }
  /// Makes the samples now if they are not yet there; a loader that makes none leaves a clip
  /// that plays nothing (and says so in the log). Main thread only.
  void load() const;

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

  std::string name_;
  SampleFormat format_;
  bool forMixer_;
  mutable SampleLoader loader_;  // emptied once it has run
  mutable std::vector<int16_t> samples_;
  mutable std::map<int, Pitched> byCents_;
};

}  // namespace eng
