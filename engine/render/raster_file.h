// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the sprite cache stores a rasterised sprite: its 32-bit pixels with runs of one colour
// (the clear space around art, flat fills) folded, so a start reads an entry about as fast as
// it can copy it and writing one costs a pass over the pixels, far less than PNG's deflate.
//
// Native byte order, for this machine's cache only: magic "PLSPRRAS", u32 layout version,
// u32 SDL pixel format, u32 width, u32 height, u64 word count, the words, then a u64 checksum.
// A word with the top bit set starts a run: its low 31 bits count the pixels and the next word
// is their colour; otherwise the word counts the literal pixels that follow it.

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <vector>

namespace eng {

/// The stored form of `surface` (any format; other than 32-bit is stored as ARGB8888), or no
/// bytes when it cannot be read.
std::vector<std::byte> encodeRasterFile(SDL_Surface* surface);

/// The raster stored in `file`; null when the file is missing, not a regular file, or damaged
/// in any way. The caller frees the surface.
SDL_Surface* readRasterFile(const std::filesystem::path& file);

}  // namespace eng
