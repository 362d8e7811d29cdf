// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/runtime/background_worker.h"

namespace eng {
namespace {

// SDL_mixer has one global device; a second system must not close it under the first.
std::atomic<bool> deviceHeld{false};

// How often the sounds of a scene that has gone are looked at again, once they stopped playing.
constexpr int kFramesBetweenReleases = 120;

// Minutes of CD-quality sound; a clip file larger than that is no clip of this game.
constexpr std::size_t kMaxSoundFileBytes = 64u << 20;

std::vector<int16_t> copySamples(const Uint8* bytes, size_t byteCount) {
  std::vector<int16_t> samples(byteCount / sizeof(int16_t));
  std::memcpy(samples.data(), bytes, samples.size() * sizeof(int16_t));
  return samples;
}

}  // namespace

AudioSystem::AudioSystem(bool noSound, bool frameTimed) {
  hasDevice_ = !noSound && openDevice();
  voices_ = std::make_unique<VoicePool>(hasDevice_, frameTimed);
}

AudioSystem::~AudioSystem() {
  worker_.reset();  // a clip being made is finished (its cache file written whole) first
  voices_.reset();  // halts the channels before the device goes
  if (!hasDevice_) return;
  Mix_SetPostMix(nullptr, nullptr);  // waits for a mix under way, so the limiter may go
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceHeld = false;
}

bool AudioSystem::openDevice() {
  if (deviceHeld.exchange(true)) {
    logWarning("sound: the device is already in use; this audio system plays silently");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("sound: no audio (", SDL_GetError(), "); playing silently");
    deviceHeld = false;
    return false;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    logInfo("sound: OGG files cannot be decoded: ", Mix_GetError());
  }
  if (Mix_OpenAudio(kRequestedFormat.sampleRate, AUDIO_S16SYS, kRequestedFormat.channels,
                    kBufferFrames) != 0) {
    logWarning("sound: cannot open the sound device (", Mix_GetError(), "); playing silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceHeld = false;
    return false;
  }
  int rate = 0;
  Uint16 sampleFormat = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &sampleFormat, &channels);
  if (sampleFormat != AUDIO_S16SYS || rate <= 0 || channels <= 0) {
    logWarning("sound: the device chose an unusable format; playing silently");
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceHeld = false;
    return false;
  }
  format_ = {rate, channels};
  Mix_MasterVolume(MIX_MAX_VOLUME);  // a muted predecessor must not silence this run
  // The channels are mixed kMixHeadroom times quieter (VoicePool); the limiter brings them back.
  limiter_ = std::make_unique<MixLimiter>(rate, channels);
  Mix_SetPostMix(
      [](void* limiter, Uint8* stream, int bytes) {
        static_cast<MixLimiter*>(limiter)->process(
            {reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(int16_t)});
      },
      limiter_.get());
  // The mixer marks a paused channel with SDL's tick count, which is 0 in SDL's first
  // millisecond: a pause then would be lost and the sound play on.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  return true;
}

std::vector<int16_t> AudioSystem::decodeWithoutDevice(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* wav = nullptr;
  Uint32 wavBytes = 0;
  const std::optional<std::string> bytes = readWholeFile(path, kMaxSoundFileBytes);
  if (!bytes || !SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &spec, &wav,
                                &wavBytes)) {
    logWarning("sound: cannot read ", logPath(path), " without a sound device: ", SDL_GetError());
    return {};
  }
  SDL_AudioCVT cvt;
  std::vector<int16_t> samples;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, format_.channels,
                        format_.sampleRate) < 0) {
    logWarning("sound: cannot convert ", logPath(path), ": ", SDL_GetError());
  } else {
    std::vector<Uint8> buffer(static_cast<size_t>(wavBytes) * cvt.len_mult);
    std::memcpy(buffer.data(), wav, wavBytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(wavBytes);
    if (SDL_ConvertAudio(&cvt) == 0) {
      samples = copySamples(buffer.data(), static_cast<size_t>(cvt.len_cvt));
      if (samples.empty()) logWarning("sound: ", logPath(path), " holds no sound");
    } else {
      logWarning("sound: cannot convert ", logPath(path), ": ", SDL_GetError());
    }
  }
  SDL_FreeWAV(wav);
  return samples;
}

std::shared_ptr<const AudioClip> AudioSystem::loadClip(const std::string& path,
                                                       const std::string& name) {
  std::vector<int16_t> samples;
  if (hasDevice_) {
    // Read without waiting, as every outside file is: a FIFO named like a clip is no clip.
    const std::optional<std::string> bytes = readWholeFile(path, kMaxSoundFileBytes);
    Mix_Chunk* chunk =
        bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1) : nullptr;
    if (!chunk) {
      logWarning("sound: cannot read ", logPath(path), ": ", Mix_GetError());
      return nullptr;
    }
    samples = copySamples(chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    if (samples.empty()) logWarning("sound: ", logPath(path), " holds no sound");
  } else {
    samples = decodeWithoutDevice(path);
  }
  if (samples.empty()) return nullptr;
  const std::string clipName = name.empty() ? std::filesystem::path(path).stem().string() : name;
  return std::make_shared<const AudioClip>(clipName, std::move(samples), format_, hasDevice_);
}

std::shared_ptr<const AudioClip> AudioSystem::makeClip(const std::string& name,
                                                       const PcmBuffer& pcm) {
  std::vector<int16_t> samples = toDeviceSamples(pcm, format_);
  if (samples.empty()) {
    logWarning("sound: clip ", name, " has no usable samples (", pcm.channels, " channels at ",
               pcm.sampleRate, " Hz, ", pcm.samples.size(), " samples)");
    return nullptr;
  }
  return std::make_shared<const AudioClip>(name, std::move(samples), format_, hasDevice_);
}

std::shared_ptr<const AudioClip> AudioSystem::makeClip(const std::string& name, SampleLoader loader) {
  auto clip = std::make_shared<const AudioClip>(name, std::move(loader), format_, hasDevice_);
  unloaded_.push_back(clip);
  made_[clip.get()] = {clip, scene_};
  return clip;
}

void AudioSystem::want(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) return;
  auto found = made_.find(clip.get());
  if (found == made_.end()) return;  // made from samples: never let go
  if (found->second.scene != scene_ && !clip->loaded()) unloaded_.push_back(clip);
  found->second.scene = scene_;
}

void AudioSystem::releaseUnwanted() {
  framesSinceRelease_ = 0;
  for (auto it = made_.begin(); it != made_.end();) {
    std::shared_ptr<const AudioClip> clip = it->second.clip.lock();
    if (!clip) {
      it = made_.erase(it);
      continue;
    }
    const bool held = std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.start.clip == clip; });
    if (it->second.scene != scene_ && clip->loaded() && !held && !voices_->plays(*clip)) clip->release();
    ++it;
  }
}

bool AudioSystem::hasClipsToMake() const {
  if (auto current = onWorker_.lock(); current && !current->loaded()) return true;
  return std::any_of(unloaded_.begin(), unloaded_.end(), [&](const std::weak_ptr<const AudioClip>& weak) {
    const std::shared_ptr<const AudioClip> clip = weak.lock();
    return clip && !clip->loaded() && wantedNow(*clip);
  });
}

bool AudioSystem::wantedNow(const AudioClip& clip) const {
  const auto found = made_.find(&clip);
  return found == made_.end() || found->second.scene == scene_;
}

bool AudioSystem::holdStart(AudioSource& source, AudioSource::HeldStart start) {
  if (!holding_ || start.clip->loaded()) return false;
  held_.push_back({&source, std::move(start)});
  return true;
}

void AudioSystem::dropHeld(const AudioSource& source, bool mainOnly) {
  std::erase_if(held_, [&](const Held& h) { return h.source == &source && (h.start.main || !mainOnly); });
}

void AudioSystem::pauseHeld(const AudioSource& source, bool paused) {
  for (Held& h : held_) {
    if (h.source == &source) h.paused = paused;
  }
}

int AudioSystem::heldAudibleCount(const AudioSource& source) const {
  return static_cast<int>(std::count_if(held_.begin(), held_.end(),
                                        [&](const Held& h) { return h.source == &source && !h.paused; }));
}

void AudioSystem::makeClipsInBackground(bool inStep) {
  if (!worker_) worker_ = std::make_unique<BackgroundWorker>();
  inStep_ = inStep;
}

void AudioSystem::betweenFrames() {
  if (holding_) {
    holding_ = false;
    // The held sounds' clips are made first, in the order they were asked for.
    for (auto h = held_.rbegin(); h != held_.rend(); ++h) unloaded_.push_front(h->start.clip);
  }
  makeNextClip();
  startHeldWhoseClipsAreMade();
  if (++framesSinceRelease_ >= kFramesBetweenReleases) releaseUnwanted();
}

void AudioSystem::startHeldWhoseClipsAreMade() {
  std::vector<Held> waiting;
  for (Held& h : std::exchange(held_, {})) {
    // A replayable run starts them all at once, as a run without a worker does.
    if (!worker_ || inStep_) h.start.clip->load();
    if (!h.start.clip->takeMadeSamples()) {
      waiting.push_back(std::move(h));
      continue;
    }
    VoiceHandle started = h.source->startHeld(h.start);
    if (h.paused) voices_->pause(started);
  }
  held_ = std::move(waiting);
}

void AudioSystem::makeNextClip() {
  // One clip at a time: the worker's current one is taken once it is finished.
  if (auto current = onWorker_.lock(); current && !current->takeMadeSamples()) return;
  onWorker_.reset();
  while (!unloaded_.empty()) {
    std::shared_ptr<const AudioClip> next = unloaded_.front().lock();
    unloaded_.pop_front();
    // A clip of a scene that has gone is made only when it is wanted again.
    if (!next || next->loaded() || !wantedNow(*next)) continue;
    if (!worker_) {
      next->load();
      return;
    }
    worker_->post([job = next->makeInBackground()] {
      job();
      return BackgroundWorker::Continuation{};
    });
    if (inStep_) {
      next->load();  // waits for the worker, at the same point of every run
    } else {
      onWorker_ = next;
    }
    return;
  }
}

void AudioSystem::setMuted(bool muted) {
  muted_ = muted;
  if (hasDevice_) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

std::vector<SoundStart> AudioSystem::takeStarts() {
  std::vector<SoundStart> taken;
  taken.swap(starts_);
  return taken;
}

void AudioSystem::recordStart(const std::string& sourceName, const std::string& clipName) {
  starts_.push_back({sourceName, clipName, frameSource_ ? frameSource_() : frame_});
}

}  // namespace eng
