// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/clip_file.h"

#include <bit>
#include <cstring>

namespace synth {
namespace {
constexpr std::string_view kMagic = "PLSYNCLP";
constexpr std::uint32_t kLayoutVersion = 1;
constexpr std::size_t kHeaderBytes = 8 + 4 + 8 + 4 + 4 + 8;
constexpr std::size_t kChecksumBytes = 8;
// Guards the size arithmetic against a corrupt count: far more than any recipe may render.
constexpr std::uint64_t kMaxSamples = std::uint64_t{1} << 30;

void put(std::vector<std::byte>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>(value >> (8 * i)));
}

// Reads little-endian values one after another; every read fails once the bytes run out.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}
  bool read(std::uint64_t& value, int bytes) {
    if (at_ + bytes > bytes_.size()) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i)
      value |= std::to_integer<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
    at_ += bytes;
    return true;
  }

 private:
  std::span<const std::byte> bytes_;
  std::size_t at_ = 0;
};
}  // namespace

std::uint64_t fnv1a64(std::span<const std::byte> bytes, std::uint64_t hash) {
  for (std::byte b : bytes) hash = (hash ^ std::to_integer<std::uint64_t>(b)) * 0x100000001b3ull;
  return hash;
}

std::vector<std::byte> encodeClipFile(std::uint64_t key, const eng::PcmBuffer& pcm) {
  std::vector<std::byte> out;
  out.reserve(kHeaderBytes + 4 * pcm.samples.size() + kChecksumBytes);
  for (char c : kMagic) out.push_back(static_cast<std::byte>(c));
  put(out, kLayoutVersion, 4);
  put(out, key, 8);
  put(out, static_cast<std::uint32_t>(pcm.sampleRate), 4);
  put(out, static_cast<std::uint32_t>(pcm.channels), 4);
  put(out, pcm.samples.size(), 8);
  for (float s : pcm.samples) put(out, std::bit_cast<std::uint32_t>(s), 4);
  put(out, fnv1a64(out), 8);
  return out;
}

std::optional<eng::PcmBuffer> decodeClipFile(std::span<const std::byte> bytes, std::uint64_t key) {
  if (bytes.size() < kHeaderBytes + kChecksumBytes ||
      std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
    return std::nullopt;
  }
  ByteReader reader(bytes.subspan(kMagic.size()));
  std::uint64_t version = 0, storedKey = 0, sampleRate = 0, channels = 0, count = 0;
  reader.read(version, 4);
  reader.read(storedKey, 8);
  reader.read(sampleRate, 4);
  reader.read(channels, 4);
  reader.read(count, 8);
  if (version != kLayoutVersion || storedKey != key || count > kMaxSamples || channels == 0 ||
      bytes.size() != kHeaderBytes + 4 * count + kChecksumBytes) {
    return std::nullopt;
  }
  std::size_t checked = bytes.size() - kChecksumBytes;
  std::uint64_t checksum = 0;
  ByteReader(bytes.subspan(checked)).read(checksum, 8);
  if (checksum != fnv1a64(bytes.first(checked))) return std::nullopt;

  eng::PcmBuffer pcm;
  pcm.sampleRate = static_cast<int>(sampleRate);
  pcm.channels = static_cast<int>(channels);
  pcm.samples.resize(count);
  ByteReader samples(bytes.subspan(kHeaderBytes));
  for (float& s : pcm.samples) {
    std::uint64_t bits = 0;
    samples.read(bits, 4);
    s = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
  }
  return pcm;
}

}  // namespace synth
