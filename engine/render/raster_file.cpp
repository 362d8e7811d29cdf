// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/raster_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/files/checksum.h"
#include "engine/files/regular_file_reader.h"

namespace eng {
namespace {
// Stores an SDL surface as a compact checksummed byte block and reads such a file back. The
// encoder packs the rows, folds repeated pixels into runs and writes header, words and checksum in
// that order. The reader checks the header, the file size and the checksum before it creates a
// surface, then unfolds the words into it. Any failure gives an empty vector or a null pointer,
// and the caller owns a returned surface.
constexpr std::string_view kMagic = "PLSPRRAS";
constexpr std::uint32_t kLayoutVersion = 1;
// The top bit of a count word marks a run, followed by one pixel; without it that many literal
// pixels follow. The other 31 bits are the count.
constexpr std::uint32_t kRunFlag = 0x80000000u;
constexpr std::size_t kMinRun = 3;  // shorter repeats cost no less folded
// Magic, version, pixel format, width, height, then the u64 word count.
constexpr std::size_t kHeaderBytes = 8 + 4 * 4 + 8;
constexpr std::size_t kChecksumBytes = 8;
// Far beyond any screen; keeps a damaged size from asking for gigabytes.
constexpr std::uint32_t kMaxSide = 16384;

// Copied to and from the file as raw bytes, so field order and sizes are the file layout, in the
// machine's own byte order. The assertion below proves there is no padding: 8 + 16 + 8 = 32.
struct Header {
  std::array<char, 8> magic;
  std::uint32_t version, format, width, height;
  std::uint64_t words;
};
static_assert(sizeof(Header) == kHeaderBytes);

// The header's hash is fed into the checksum of the words, so one number covers both.
std::uint64_t checksum(const Header& header, std::span<const std::uint32_t> words) {
  return laneChecksum(std::as_bytes(words), fnv1a64(std::as_bytes(std::span(&header, 1))));
}

// Pixels A A A A B C become five words: run of 4, A, literal 2, B, C.
void appendPixels(std::vector<std::uint32_t>& words, const std::uint32_t* pixels, std::size_t count) {
  std::size_t literalStart = 0;
  auto flushLiterals = [&](std::size_t end) {
    if (end > literalStart) {
      words.push_back(static_cast<std::uint32_t>(end - literalStart));
      words.insert(words.end(), pixels + literalStart, pixels + end);
    }
  };
  std::size_t at = 0;
  while (at < count) {
    std::size_t end = at + 1;
    while (end < count && pixels[end] == pixels[at] && end - at < kRunFlag - 1) ++end;
    if (end - at >= kMinRun) {
      // Literals waiting from before the run must be written first to keep the pixel order.
      flushLiterals(at);
      words.push_back(kRunFlag | static_cast<std::uint32_t>(end - at));
      words.push_back(pixels[at]);
      literalStart = end;
    }
    // A repeat too short for a run is stepped over and stays part of the waiting literals.
    at = end;
  }
  flushLiterals(count);
}

// Unfolds `words` into exactly `count` pixels; false when they do not describe exactly that.
bool unfold(std::span<const std::uint32_t> words, std::uint32_t* pixels, std::size_t count) {
  std::size_t out = 0, at = 0;
  while (at < words.size()) {
    const std::uint32_t word = words[at++];
    const std::size_t n = word & ~kRunFlag;
    // Since out never exceeds count, the subtraction cannot wrap, and no run or literal can write
    // past the end. A zero count is refused, as the encoder never writes one.
    if (n == 0 || n > count - out) return false;
    if (word & kRunFlag) {
      if (at >= words.size()) return false;
      std::fill_n(pixels + out, n, words[at++]);
    } else {
      if (n > words.size() - at) return false;
      std::memcpy(pixels + out, words.data() + at, n * sizeof(std::uint32_t));
      at += n;
    }
    out += n;
  }
  // Words that end early describe too few pixels and fail as well.
  return out == count;
}
}  // namespace

std::vector<std::byte> encodeRasterFile(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  // Surfaces with four bytes per pixel keep their own format, which the header records; others are
  // converted first.
  SDL_Surface* source = surface->format->BytesPerPixel == 4
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!source) return {};
  std::vector<std::uint32_t> words;
  SDL_LockSurface(source);
  // Rows one after another, so a run may go on across a row's end.
  const auto* pixels = static_cast<const std::uint32_t*>(source->pixels);
  std::vector<std::uint32_t> rows;
  // Rows with padding are copied together, because appendPixels() expects the pixels without gaps.
  if (source->pitch != source->w * 4) {
    rows.resize(static_cast<std::size_t>(source->w) * source->h);
    for (int y = 0; y < source->h; ++y) {
      std::memcpy(rows.data() + static_cast<std::size_t>(y) * source->w,
                  static_cast<const std::uint8_t*>(source->pixels) + static_cast<std::size_t>(y) * source->pitch,
                  static_cast<std::size_t>(source->w) * 4);
    }
    pixels = rows.data();
  }
  appendPixels(words, pixels, static_cast<std::size_t>(source->w) * source->h);
  SDL_UnlockSurface(source);
  // Filled in before a converted source is freed, as format and size are read from it.
  Header header{{}, kLayoutVersion, source->format->format, static_cast<std::uint32_t>(source->w),
                static_cast<std::uint32_t>(source->h), words.size()};
  std::memcpy(header.magic.data(), kMagic.data(), kMagic.size());
  if (source != surface) SDL_FreeSurface(source);

  const std::uint64_t sum = checksum(header, words);
  // Two words, for example, take 32 + 8 + 8 = 48 bytes.
  std::vector<std::byte> out(kHeaderBytes + words.size() * 4 + kChecksumBytes);
  std::memcpy(out.data(), &header, kHeaderBytes);
  std::memcpy(out.data() + kHeaderBytes, words.data(), words.size() * 4);
  std::memcpy(out.data() + out.size() - kChecksumBytes, &sum, kChecksumBytes);
  return out;
}

SDL_Surface* readRasterFile(const std::filesystem::path& file) {
  RegularFileReader reader(file);
  Header header{};
  if (!reader.read(&header, kHeaderBytes) || std::memcmp(header.magic.data(), kMagic.data(), kMagic.size()) != 0 ||
      header.version != kLayoutVersion || header.width == 0 || header.width > kMaxSide || header.height == 0 ||
      header.height > kMaxSide || SDL_BYTESPERPIXEL(header.format) != 4 || SDL_ISPIXELFORMAT_FOURCC(header.format)) {
    return nullptr;
  }
  const int width = static_cast<int>(header.width), height = static_cast<int>(header.height);
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  // Folded pixels never take more than a literal header per pixel.
  if (header.words > 2 * pixels || reader.size() != kHeaderBytes + header.words * 4 + kChecksumBytes) {
    return nullptr;
  }
  // Allocated only once the word count agrees with the real file size, so a damaged count cannot
  // ask for more than the file holds.
  std::vector<std::uint32_t> words(header.words);
  std::uint64_t stored = 0;
  if (!reader.read(words.data(), words.size() * 4) || !reader.read(&stored, kChecksumBytes) ||
      stored != checksum(header, words)) {
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, header.format);
  if (!surface) return nullptr;
  // unfold() writes the pixels without gaps, so a surface with padded rows cannot be used.
  if (surface->pitch != width * 4 ||
      !unfold(words, static_cast<std::uint32_t*>(surface->pixels), pixels)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace eng
