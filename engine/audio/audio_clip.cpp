// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

#include "engine/core/log.h"

namespace eng {

void AudioClip::ChunkFree::operator()(Mix_Chunk* chunk) const {
  // Also stops any channel still playing the chunk, so its samples can go after it.
  Mix_FreeChunk(chunk);
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, SampleFormat format,
                     bool forMixer)
    : name_(std::move(name)), format_(format), forMixer_(forMixer), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, SampleLoader loader, SampleFormat format, bool forMixer)
    : name_(std::move(name)), format_(format), forMixer_(forMixer), loader_(std::move(loader)) {}

AudioClip::~AudioClip() = default;

void AudioClip::load() const {
  if (!loader_) return;
  SampleLoader loader = std::move(loader_);
  loader_ = nullptr;
  samples_ = loader(format_);
  samples_.resize(samples_.size() / format_.channels * format_.channels);  // whole frames only
  if (samples_.empty()) logWarning("sound: clip ", name_, " has no samples and plays nothing");
}

int AudioClip::frameCount() const {
  load();
  return static_cast<int>(samples_.size()) / format_.channels;
}

double AudioClip::seconds() const { return static_cast<double>(frameCount()) / format_.sampleRate; }

int AudioClip::frameCountAt(float pitch) const {
  return resampledFrameCount(frameCount(), centsToPitch(pitchToCents(pitch)));
}

double AudioClip::secondsAt(float pitch) const {
  return static_cast<double>(frameCountAt(pitch)) / format_.sampleRate;
}

Mix_Chunk* AudioClip::chunkAt(float pitch) const {
  load();
  if (!forMixer_ || samples_.empty()) return nullptr;
  const int cents = pitchToCents(pitch);
  auto found = byCents_.find(cents);
  if (found == byCents_.end()) {
    Pitched pitched;
    if (cents != 0) {
      pitched.samples = resampleLinear(samples_, format_.channels, centsToPitch(cents));
    }
    found = byCents_.emplace(cents, std::move(pitched)).first;
  }
  Pitched& entry = found->second;
  if (!entry.chunk) {
    const std::vector<int16_t>& samples = cents == 0 ? samples_ : entry.samples;
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
    // The mixer only reads a quick-loaded chunk; the samples stay ours.
    auto* data = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
    entry.chunk.reset(Mix_QuickLoad_RAW(data, bytes));
  }
  return entry.chunk.get();
}

}  // namespace eng
