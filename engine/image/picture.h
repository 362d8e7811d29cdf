// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Photographs in memory and on disk: the renderer's read-back, thumbnails and JPEG files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// An RGB image: 3 bytes per pixel (red, green, blue), rows top to bottom, no padding.
/// Valid when width > 0, height > 0 and rgb.size() == width * height * 3; the functions below
/// treat anything else as an empty picture.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  bool isValid() const;
};

/// Largest side and pixel count a stored picture may have: well above any screen the game
/// photographs, and small enough that a damaged or hostile file cannot make us allocate gigabytes.
/// Larger files are refused with a log line, whatever size they would be decoded at.
constexpr int maxPictureSide = 8192;
constexpr long long maxPicturePixels = 4096LL * 4096;

/// The picture resized to exactly width × height. Enlarging interpolates bilinearly; shrinking
/// averages every source pixel under a widened bilinear (tent) kernel, so a 1080 → 210 thumbnail
/// is smooth rather than aliased. An invalid picture or a size below 1 gives an empty picture.
Picture scaleBilinear(const Picture& picture, int width, int height);

/// The part of the picture inside the rectangle at (x, y) (top-left origin, pixels) of size
/// width × height, clipped to the picture; empty when nothing of it lies inside.
Picture cropPicture(const Picture& picture, int x, int y, int width, int height);

/// The picture as a baseline JPEG file; `quality` 1..100 (clamped). Nothing for an invalid
/// picture or one larger than JPEG allows (65500 pixels a side).
std::optional<std::string> encodeJpeg(const Picture& picture, int quality = 100);

/// The picture stored in JPEG `bytes` (grey or colour). Nothing, with one log line, when the
/// data is not JPEG, is damaged or truncated, or is larger than maxPictureSide/maxPicturePixels.
/// With `atLeastWidth`/`atLeastHeight`, the picture is decoded at the smallest of libjpeg's
/// scales (1/8, 2/8, ... 8/8) that still gives at least that size, so a thumbnail of a large
/// file costs a fraction of its memory and time; never larger than stored.
std::optional<Picture> decodeJpeg(std::string_view bytes, int atLeastWidth = 0,
                                  int atLeastHeight = 0);

/// decodeJpeg of the file at `path`; nothing (with a log line) when it cannot be read.
std::optional<Picture> loadPictureFile(const std::filesystem::path& path, int atLeastWidth = 0,
                                       int atLeastHeight = 0);

/// Encodes and writes the picture through writeFileAtomically, so a half-written picture never
/// appears under `path`. False, with a log line, on any failure.
bool savePictureJpeg(const std::filesystem::path& path, const Picture& picture, int quality = 100);

}  // namespace eng
