// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/wav_file.h"

#include "engine/files/atomic_file.h"

namespace eng {
namespace {
// Shifting takes the lowest byte first whatever the machine's own byte order: 36 in 4 bytes goes
// out as 24 00 00 00.
void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

std::string encodeWav(std::span<const int16_t> samples, SampleFormat format) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  const auto channels = static_cast<std::uint32_t>(format.channels);
  const auto rate = static_cast<std::uint32_t>(format.sampleRate);
  std::string out = "RIFF";
  // Counts everything after this field: 4 for "WAVE", 8 + 16 for the format block, 8 for the data
  // header, then the samples.
  put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);  // size of the format block
  put(out, 1, 2);   // integer PCM
  put(out, channels, 2);
  put(out, rate, 4);
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  put(out, rate * channels * kBytesPerSample, 4);
  put(out, channels * kBytesPerSample, 2);
  put(out, 8 * kBytesPerSample, 2);
  out += "data";
  put(out, dataBytes, 4);
  for (int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

bool writeWavFile(const std::filesystem::path& file, std::span<const int16_t> samples,
                  SampleFormat format) {
  // Rebuildable skips the flushes to disk that durable files get, so a power loss may cost the
  // clip.
  return writeFileAtomically(file, encodeWav(samples, format), Durability::rebuildable);
}

}  // namespace eng
