// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/wav_file.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace eng {
namespace {

// SDL, which decodes the game's recordings, reads back what was written, layout and all.
TEST(WavFile, SdlReadsBackTheSamplesAndTheirLayout) {
  // Both ends of the 16-bit range and the values next to zero show up a wrong sign or byte order.
  // The even count matters too: eight samples make four whole frames in the stereo case.
  const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234, -4321, 7};
  for (SampleFormat format : {SampleFormat{44100, 2}, SampleFormat{22050, 1}}) {
    const std::string bytes = encodeWav(samples, format);
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself, so only the decoded data is left to free.
    ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                               &spec, &data, &length))
        << SDL_GetError();
    EXPECT_EQ(spec.freq, format.sampleRate);
    EXPECT_EQ(spec.channels, format.channels);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    std::vector<int16_t> read(length / sizeof(int16_t));
    std::memcpy(read.data(), data, length);
    SDL_FreeWAV(data);
    EXPECT_EQ(read, samples);
  }
}

}  // namespace
}  // namespace eng
