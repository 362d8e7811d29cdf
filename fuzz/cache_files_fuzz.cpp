// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the readers of the game's own cache files, which a damaged disk or another program may
// have changed: rasterised sprites (folded 32-bit pixels) and rendered sound clips. Each input
// is made into an entry that passes the checksum, so that the fuzzer reaches what lies behind
// it, as a hostile file could. A raster that reads must have the size its header gives.
// The first byte chooses the kind; for a raster the rest is the pixel format, width, height
// (u32 each) and the folded words; for a clip, the whole file.
#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/files/checksum.h"
#include "engine/render/raster_file.h"
#include "fuzz/fuzz_input.h"
#include "sound/synth/clip_file.h"

namespace {

// The raster entry's layout: magic, version, format, width, height, word count, words, checksum.
constexpr std::size_t kRasterFieldsBytes = 12;
constexpr std::uint32_t kRasterLayoutVersion = 1;

std::vector<std::byte> rasterEntry(std::string_view input) {
  std::array<std::uint32_t, 3> fields{};  // format, width, height
  std::memcpy(fields.data(), input.data(), std::min(input.size(), kRasterFieldsBytes));
  std::vector<std::uint32_t> words((input.size() > kRasterFieldsBytes ? input.size() - kRasterFieldsBytes + 3 : 0) / 4);
  if (!words.empty()) std::memcpy(words.data(), input.data() + kRasterFieldsBytes, input.size() - kRasterFieldsBytes);

  std::vector<std::byte> header(8 + 4 * 4 + 8);
  std::memcpy(header.data(), "PLSPRRAS", 8);
  std::memcpy(header.data() + 8, &kRasterLayoutVersion, 4);
  std::memcpy(header.data() + 12, fields.data(), 12);
  const std::uint64_t count = words.size();
  std::memcpy(header.data() + 24, &count, 8);
  const std::uint64_t sum = eng::laneChecksum(std::as_bytes(std::span(words)), eng::fnv1a64(header));

  std::vector<std::byte> entry = header;
  const auto wordBytes = std::as_bytes(std::span(words));
  entry.insert(entry.end(), wordBytes.begin(), wordBytes.end());
  const auto sumBytes = std::as_bytes(std::span(&sum, 1));
  entry.insert(entry.end(), sumBytes.begin(), sumBytes.end());
  return entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view input = fuzz::text(data + 1, size - 1);
  const std::filesystem::path file = fuzz::scratchFolder() / "entry";

  if (data[0] & 1) {
    // A clip is read for the key and device layout its own header names, as if they were ours.
    fuzz::writeFile(file, input);
    std::uint64_t key = 0;
    std::uint32_t rate = 0, channels = 0;
    if (input.size() >= synth::kClipHeaderBytes) {
      std::memcpy(&key, input.data() + 12, 8);
      std::memcpy(&rate, input.data() + 20, 4);
      std::memcpy(&channels, input.data() + 24, 4);
    }
    const eng::SampleFormat format{static_cast<int>(rate), static_cast<int>(channels)};
    synth::readClipFile(file, key, format);
    return 0;
  }

  const std::vector<std::byte> entry = rasterEntry(input);
  fuzz::writeFile(file, {reinterpret_cast<const char*>(entry.data()), entry.size()});
  SDL_Surface* surface = eng::readRasterFile(file);
  if (!surface) return 0;
  std::uint32_t width = 0, height = 0;
  std::memcpy(&width, entry.data() + 16, 4);
  std::memcpy(&height, entry.data() + 20, 4);
  const bool sized = surface->w == static_cast<int>(width) && surface->h == static_cast<int>(height);
  SDL_FreeSurface(surface);
  if (!sized) std::abort();
  return 0;
}
