// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/voice_pool.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/mix_limiter.h"
#include "engine/core/log.h"

namespace eng {
// Plays clips on a growing set of channels, with a record in channels_ at the same index as the
// SDL_mixer channel. start() takes a free channel and returns a handle of index and serial; later
// calls reach voices through that handle or through their owner. Whether a voice has ended is told
// by the mixer, or by the clock that advanceTime() moves when there is no mixer or the run is
// frame-timed. A frame-timed run with a mixer still sends its sounds there.
VoicePool::VoicePool(bool withMixer, bool frameTimed)
    : withMixer_(withMixer), mixerTells_(withMixer && !frameTimed) {
  channels_.resize(kInitialChannels);
  if (withMixer_) Mix_AllocateChannels(kInitialChannels);
}

VoicePool::~VoicePool() {
  // -1 halts all channels, so the mixer stops reading before the records drop their clips.
  if (withMixer_) Mix_HaltChannel(-1);
}

bool VoicePool::busy(int channel) const {
  if (mixerTells_) return Mix_Playing(channel) != 0;
  const Channel& c = channels_[channel];
  if (!c.simulatedOn) return false;
  // A paused voice is measured up to its pause, so it never runs out: started at 10 and paused at
  // 12, it has still played 2 seconds when the clock says 15.
  const double elapsed = (c.pausedAt >= 0 ? c.pausedAt : now_) - c.startedAt;
  return c.loop || elapsed < c.length;
}

bool VoicePool::paused(int channel) const {
  if (mixerTells_) return Mix_Paused(channel) != 0;
  return channels_[channel].pausedAt >= 0;
}

void VoicePool::halt(int channel) {
  if (withMixer_) Mix_HaltChannel(channel);
  Channel& c = channels_[channel];
  c.simulatedOn = false;
  c.pausedAt = -1;
  // Source ids start at 1, so 0 marks a channel without an owner. The serial stays, which makes a
  // second stop() with the same handle harmless.
  c.owner = 0;
  c.clip.reset();
}

int VoicePool::takeFreeChannel() {
  const int count = static_cast<int>(channels_.size());
  for (int i = 0; i < count; ++i) {
    if (!busy(i)) return i;
  }
  // Growing may move the records, so a Channel reference must be taken after this call, as start()
  // does.
  channels_.resize(count * 2);
  if (withMixer_ && Mix_AllocateChannels(count * 2) != count * 2) {
    logWarning("sound: could not add mixer channels: ", Mix_GetError());
    channels_.resize(count);
    return -1;
  }
  // The old count is the index of the first channel just added.
  return count;
}

void VoicePool::applyVolume(int channel, float ownerVolume) {
  // With both factors at 0.5 the product is 0.25, and the mixer gets 128 * 0.25 / 4 = 8.
  if (withMixer_) Mix_Volume(channel, mixerChannelVolume(ownerVolume * channels_[channel].volumeScale));
}

VoiceHandle VoicePool::start(int owner, std::shared_ptr<const AudioClip> clip, float pitch,
                             bool loop, float ownerVolume, float volumeScale) {
  if (!clip || clip->frameCount() == 0) return {};
  const int channel = takeFreeChannel();
  if (channel < 0) return {};
  Channel& c = channels_[channel];
  c = Channel{};
  c.owner = owner;
  c.serial = nextSerial_++;
  c.volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
  c.loop = loop;
  if (withMixer_) {
    Mix_Chunk* chunk = clip->chunkAt(pitch);
    Mix_GroupChannel(channel, owner);
    // A mixer channel keeps its last volume, so it is set before the new sound begins.
    applyVolume(channel, ownerVolume);
    if (!chunk || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
      logWarning("sound: cannot play ", clip->name(), ": ", Mix_GetError());
      c.owner = 0;
      return {};
    }
  }
  c.simulatedOn = true;
  c.startedAt = now_;
  c.length = clip->secondsAt(pitch);
  // Keeps the clip alive while it plays; the reference remains after a natural end, until the
  // channel is halted or reused.
  c.clip = std::move(clip);
  return {channel, c.serial};
}

void VoicePool::stop(VoiceHandle handle) {
  if (handle.channel < 0 || handle.channel >= static_cast<int>(channels_.size())) return;
  // A reused channel has a newer serial, so an old handle cannot stop another sound.
  if (channels_[handle.channel].serial == handle.serial) halt(handle.channel);
}

void VoicePool::stopOwner(int owner) {
  if (withMixer_) Mix_HaltGroup(owner);
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
    if (channels_[i].owner == owner) halt(i);
  }
}

void VoicePool::pauseChannel(int channel) {
  // A second pause must not move pausedAt, or the time already spent paused would count as played.
  if (!busy(channel) || paused(channel)) return;
  if (withMixer_) Mix_Pause(channel);
  channels_[channel].pausedAt = now_;
}

void VoicePool::pause(VoiceHandle handle) {
  if (handle.channel < 0 || handle.channel >= static_cast<int>(channels_.size())) return;
  if (channels_[handle.channel].serial == handle.serial) pauseChannel(handle.channel);
}

void VoicePool::pauseOwner(int owner) {
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
    if (channels_[i].owner == owner) pauseChannel(i);
  }
}

void VoicePool::resumeOwner(int owner) {
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
    if (channels_[i].owner != owner || !busy(i) || !paused(i)) continue;
    Channel& c = channels_[i];
    if (withMixer_) Mix_Resume(i);
    // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at 15,
    // it becomes 13, leaving 2 seconds played.
    c.startedAt += now_ - c.pausedAt;
    c.pausedAt = -1;
  }
}

void VoicePool::setOwnerVolume(int owner, float ownerVolume) {
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
    if (channels_[i].owner == owner) applyVolume(i, ownerVolume);
  }
}

int VoicePool::audibleCount(int owner) const {
  int count = 0;
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
    if (channels_[i].owner == owner && busy(i) && !paused(i)) ++count;
  }
  return count;
}

int VoicePool::busyCount() const {
  int count = 0;
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
    if (busy(i)) ++count;
  }
  return count;
}

bool VoicePool::plays(const AudioClip& clip) const {
  for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
    // An ended voice may still point to its clip, so the pointer alone does not prove that it
    // plays.
    if (channels_[i].clip.get() == &clip && busy(i)) return true;
  }
  return false;
}

void VoicePool::advanceTime(double seconds) {
  // Zero, negative and NaN steps are ignored, so the clock never runs backwards.
  if (seconds > 0) now_ += seconds;
}

void VoicePool::holdOutput(bool held) {
  if (!withMixer_) return;  // simulated sounds follow the frame clock, which stops anyway
  if (held) {
    if (!heldByOutput_.empty()) return;
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
      // Voices already paused by their owner are not noted, so they stay paused when the output
      // returns.
      if (Mix_Playing(i) && !Mix_Paused(i)) {
        Mix_Pause(i);
        heldByOutput_.push_back({i, channels_[i].serial});
      }
    }
    return;
  }
  for (const VoiceHandle& h : heldByOutput_) {
    if (h.channel < static_cast<int>(channels_.size()) && channels_[h.channel].serial == h.serial) Mix_Resume(h.channel);
  }
  heldByOutput_.clear();
}

}  // namespace eng
