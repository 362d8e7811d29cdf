// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/clip_file.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "engine/files/checksum.h"
#include "engine/files/regular_file_reader.h"

namespace synth {
namespace {
// Encodes rendered samples into a checksummed byte image, and reads such an image back only if it
// matches the key and format asked for. Encoding appends the fields in file order, so the offsets
// in parseClipHeader must change together with it. Reading runs from the cheapest check to the
// dearest: the header, then the file size, then the checksum over header and samples. A failed
// check gives nullopt, not a partial clip.
constexpr std::string_view kMagic = "PLSYNCLP";
constexpr std::uint32_t kLayoutVersion = 2;  // 1 held float samples at the synthesiser's rate
constexpr std::size_t kChecksumBytes = 8;
constexpr std::size_t kCountOffset = kClipHeaderBytes - 8;
// Guards the size arithmetic against a corrupt count: far more than any recipe may render.
constexpr std::uint64_t kMaxSamples = std::uint64_t{1} << 30;

// Lowest byte first, whatever the machine's own order: put(out, 2, 4) appends 02 00 00 00.
void put(std::vector<std::byte>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>(value >> (8 * i)));
}

std::uint64_t get(std::span<const std::byte> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= std::to_integer<std::uint64_t>(bytes[at + i]) << (8 * i);
  return value;
}

// The file stores little-endian samples; the mixer wants them in the machine's order.
void toNativeOrder(std::vector<std::int16_t>& samples) {
  if constexpr (std::endian::native == std::endian::big) {
    for (std::int16_t& s : samples) {
      const auto u = static_cast<std::uint16_t>(s);
      // The shifts work on int, so the inner cast drops what rises above 16 bits: 0x1234 gives
      // 0x123412, then 0x3412.
      s = static_cast<std::int16_t>(static_cast<std::uint16_t>((u >> 8) | (u << 8)));
    }
  }
}

// The checksum stored after the samples.
std::uint64_t clipChecksum(std::span<const std::byte> header, std::span<const std::byte> samples) {
  // The header's hash seeds the hash of the samples, so one value covers both. Writer and reader
  // must split the bytes at the same place.
  return eng::laneChecksum(samples, eng::fnv1a64(header));
}
}  // namespace

std::vector<std::byte> encodeClipFile(std::uint64_t key, eng::SampleFormat format,
                                      std::span<const std::int16_t> samples) {
  std::vector<std::byte> out;
  out.reserve(kClipHeaderBytes + 2 * samples.size() + kChecksumBytes);
  for (char c : kMagic) out.push_back(static_cast<std::byte>(c));
  put(out, kLayoutVersion, 4);
  put(out, key, 8);
  put(out, static_cast<std::uint32_t>(format.sampleRate), 4);
  put(out, static_cast<std::uint32_t>(format.channels), 4);
  put(out, samples.size(), 8);
  for (std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
  // Taken after the last sample and before the checksum is appended, so the checksum does not
  // cover itself.
  const std::span<const std::byte> written(out);
  put(out, clipChecksum(written.first(kClipHeaderBytes), written.subspan(kClipHeaderBytes)), 8);
  return out;
}

std::optional<std::uint64_t> parseClipHeader(std::span<const std::byte> header, std::uint64_t key,
                                             eng::SampleFormat format) {
  // The length test comes first because the reads below use fixed offsets: version at 8, key at
  // 12, rate at 20, channels at 24, count at 28.
  if (header.size() < kClipHeaderBytes ||
      std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) {
    return std::nullopt;
  }
  const std::size_t at = kMagic.size();
  const std::uint64_t count = get(header, kCountOffset, 8);
  if (get(header, at, 4) != kLayoutVersion || get(header, at + 4, 8) != key ||
      get(header, at + 12, 4) != static_cast<std::uint64_t>(format.sampleRate) ||
      get(header, at + 16, 4) != static_cast<std::uint64_t>(format.channels) || count > kMaxSamples) {
    return std::nullopt;
  }
  return count;
}

std::optional<std::vector<std::int16_t>> readClipFile(const std::filesystem::path& file, std::uint64_t key,
                                                      eng::SampleFormat format) {
  eng::RegularFileReader reader(file);
  std::array<std::byte, kClipHeaderBytes> header{};
  if (!reader.read(header.data(), header.size())) return std::nullopt;
  const std::optional<std::uint64_t> count = parseClipHeader(header, key, format);
  // Checked before the buffer is allocated, so a wrong count cannot claim memory that the file
  // does not fill. A clip of 1000 samples needs exactly 36 + 2000 + 8 = 2044 bytes.
  if (!count || reader.size() != kClipHeaderBytes + 2 * *count + kChecksumBytes) return std::nullopt;
  std::vector<std::int16_t> samples(*count);
  std::array<std::byte, kChecksumBytes> stored{};
  if (!reader.read(samples.data(), 2 * samples.size()) || !reader.read(stored.data(), stored.size()) ||
      get(stored, 0, 8) != clipChecksum(header, std::as_bytes(std::span(samples)))) {
    return std::nullopt;
  }
  // Must follow the checksum test, which hashes the samples as the little-endian bytes that were
  // stored.
  toNativeOrder(samples);
  return samples;
}

}  // namespace synth
