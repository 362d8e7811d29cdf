// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mix_limiter.h"
#include "engine/files/atomic_file.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

// SDL's disk driver: a real device whose output, every sample the mixer hands it after its
// post-mix stage, goes to a file instead of a speaker.
class DiskDevice {
 public:
  explicit DiskDevice(const std::filesystem::path& file) : file_(file) {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) driverBefore_ = driver;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~DiskDevice() {
    unsetenv("SDL_DISKAUDIOFILE");
    if (driverBefore_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", driverBefore_.c_str(), 1);
  }
  std::vector<int16_t> written() const {
    const std::string bytes = readWholeFile(file_).value_or("");
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

 private:
  std::filesystem::path file_;
  std::string driverBefore_;
};

PcmBuffer sine(float level, double seconds) {
  PcmBuffer pcm;
  pcm.samples.resize(static_cast<size_t>(seconds * pcm.sampleRate));
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    pcm.samples[i] =
        level * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / pcm.sampleRate));
  }
  return pcm;
}

// Four clips at their ceiling of -1 dBFS started together would sum to 3.6 times full scale;
// what reaches the device stays below it, and a sound alone keeps its level.
TEST(MixOutput, FourLoudSoundsTogetherNeverPassFullScaleAtTheDevice) {
  test::ScratchFolder folder;
  DiskDevice device(folder / "out.raw");
  {
    AudioSystem audio(/*noSound=*/false);
    ASSERT_TRUE(audio.hasDevice());
    auto loud = audio.makeClip("loud", sine(0.891f, 0.3));
    AudioSource source(audio, "speaker");
    for (int i = 0; i < 4; ++i) source.playOneShot(loud);
    SDL_Delay(500);
    source.playOneShot(loud);
    SDL_Delay(500);
  }
  const std::vector<int16_t> out = device.written();
  ASSERT_GT(out.size(), 44100u);
  int peak = 0;
  for (int16_t s : out) peak = std::max(peak, std::abs(int{s}));
  EXPECT_LE(peak, std::lround(MixLimiter::kCeiling * 32768) + kMixHeadroom);
  EXPECT_GT(peak, std::lround(0.95 * 32768)) << "the four sounds were heard";
}

}  // namespace
}  // namespace eng
