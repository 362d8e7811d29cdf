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
    : name_(std::move(name)), format_(format), forMixer_(forMixer), loader_(std::move(loader)),
      making_(std::make_shared<Making>()) {
  making_->loader = loader_;
}

AudioClip::~AudioClip() = default;

void AudioClip::load() const {
  if (!making_) return;
  // Makes the samples here unless a worker has begun to; then takes them, once the worker is
  // done if it had begun: the loader never runs twice.
  makeInBackground()();
  std::unique_lock<std::mutex> lock(making_->mutex);
  making_->finished.wait(lock, [this] { return making_->done; });
  samples_ = std::move(making_->samples);
  lock.unlock();
  making_.reset();
  samples_.resize(samples_.size() / format_.channels * format_.channels);  // whole frames only
  if (samples_.empty()) logWarning("sound: clip ", name_, " has no samples and plays nothing");
}

std::function<void()> AudioClip::makeInBackground() const {
  return [making = making_, format = format_] {
    if (!making) return;
    SampleLoader loader;
    {
      std::lock_guard<std::mutex> lock(making->mutex);
      if (making->started) return;
      making->started = true;
      loader = std::move(making->loader);
    }
    std::vector<int16_t> samples = loader(format);
    loader = nullptr;  // what it holds goes here, outside the lock
    {
      std::lock_guard<std::mutex> lock(making->mutex);
      making->samples = std::move(samples);
      making->done = true;
    }
    making->finished.notify_all();
  };
}

bool AudioClip::takeMadeSamples() const {
  if (!making_) return true;
  {
    std::lock_guard<std::mutex> lock(making_->mutex);
    if (!making_->done) return false;
  }
  load();  // finished: taken without waiting
  return true;
}

const std::vector<int16_t>& AudioClip::samples() const {
  load();
  return samples_;
}

void AudioClip::release() const {
  if (!loader_ || making_) return;
  byCents_.clear();  // the chunks point into the samples: they go first
  std::vector<int16_t>().swap(samples_);
  making_ = std::make_shared<Making>();
  making_->loader = loader_;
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
