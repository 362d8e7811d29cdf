// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed pictures of jpeg_picture_fuzz into the folder named: a few small JPEG files
// made by the game's own encoder (the repository holds no photographs), each behind the byte
// that asks for a thumbnail decode or a full one.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/image/picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  struct Size {
    int width, height, quality;
  };
  int written = 0;
  for (const Size& s : {Size{1, 1, 100}, Size{8, 8, 75}, Size{17, 9, 50}, Size{64, 48, 90}, Size{240, 320, 80}}) {
    eng::Picture picture{s.width, s.height, std::vector<std::uint8_t>(std::size_t(s.width) * s.height * 3)};
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        std::uint8_t* p = &picture.rgb[(std::size_t(y) * s.width + x) * 3];
        p[0] = static_cast<std::uint8_t>(x * 255 / s.width);
        p[1] = static_cast<std::uint8_t>(y * 255 / s.height);
        p[2] = static_cast<std::uint8_t>((x ^ y) * 8);
      }
    }
    const auto jpeg = eng::encodeJpeg(picture, s.quality);
    if (!jpeg) return 1;
    for (const char mode : {'\0', '\1'}) {
      std::ofstream out(folder / ("seed-" + std::to_string(written++) + ".jpg"), std::ios::binary);
      out.put(mode);
      out.write(jpeg->data(), static_cast<std::streamsize>(jpeg->size()));
    }
  }
  return 0;
}
