// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/clip_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace synth {
namespace {
constexpr std::string_view kMagic = "PLSYNCLP";
constexpr std::uint32_t kLayoutVersion = 2;  // 1 held float samples at the synthesiser's rate
constexpr std::size_t kChecksumBytes = 8;
constexpr std::size_t kCountOffset = kClipHeaderBytes - 8;
// Guards the size arithmetic against a corrupt count: far more than any recipe may render.
constexpr std::uint64_t kMaxSamples = std::uint64_t{1} << 30;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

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
      s = static_cast<std::int16_t>(static_cast<std::uint16_t>((u >> 8) | (u << 8)));
    }
  }
}

// Reads exactly `size` bytes; false on an error or an early end of the file.
bool readFully(int fd, void* into, std::size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t got = ::read(fd, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

class FileCloser {
 public:
  explicit FileCloser(int fd) : fd_(fd) {}
  ~FileCloser() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  int fd_;
};
}  // namespace

std::uint64_t fnv1a64(std::span<const std::byte> bytes, std::uint64_t hash) {
  for (std::byte b : bytes) hash = (hash ^ std::to_integer<std::uint64_t>(b)) * kFnvPrime;
  return hash;
}

std::uint64_t clipChecksum(std::span<const std::byte> header, std::span<const std::byte> samples) {
  const std::uint64_t seed = fnv1a64(header);
  // Each lane is a chain of bijective steps, so a changed word changes its lane's end value.
  std::array<std::uint64_t, 4> lanes = {seed, seed ^ 1, seed ^ 2, seed ^ 3};
  constexpr std::size_t kBlock = sizeof lanes;
  const std::size_t whole = samples.size() / kBlock * kBlock;
  for (std::size_t at = 0; at < whole; at += kBlock) {
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
      std::uint64_t word = 0;
      std::memcpy(&word, samples.data() + at + 8 * lane, 8);
      std::uint64_t mixed = (lanes[lane] ^ word) * 0x9E3779B97F4A7C15ull;
      lanes[lane] = mixed ^ (mixed >> 29);
    }
  }
  std::uint64_t hash = seed;
  for (std::uint64_t lane : lanes) hash = (hash ^ lane) * kFnvPrime;
  return fnv1a64(samples.subspan(whole), hash);
}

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
  const std::span<const std::byte> written(out);
  put(out, clipChecksum(written.first(kClipHeaderBytes), written.subspan(kClipHeaderBytes)), 8);
  return out;
}

std::optional<std::uint64_t> parseClipHeader(std::span<const std::byte> header, std::uint64_t key,
                                             eng::SampleFormat format) {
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
  // Without O_NONBLOCK a FIFO put in the cache folder would hold the start up forever.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  FileCloser closer(fd);
  struct stat info {};
  std::array<std::byte, kClipHeaderBytes> header{};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !readFully(fd, header.data(), header.size())) {
    return std::nullopt;
  }
  const std::optional<std::uint64_t> count = parseClipHeader(header, key, format);
  if (!count || static_cast<std::uint64_t>(info.st_size) != kClipHeaderBytes + 2 * *count + kChecksumBytes) {
    return std::nullopt;
  }
  std::vector<std::int16_t> samples(*count);
  std::array<std::byte, kChecksumBytes> stored{};
  if (!readFully(fd, samples.data(), 2 * samples.size()) || !readFully(fd, stored.data(), stored.size()) ||
      get(stored, 0, 8) != clipChecksum(header, std::as_bytes(std::span(samples)))) {
    return std::nullopt;
  }
  toNativeOrder(samples);
  return samples;
}

}  // namespace synth
