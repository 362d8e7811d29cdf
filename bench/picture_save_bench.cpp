// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a photograph (1080 × 1080 picture plus its 210 × 210 thumbnail: scale, encode, durable
// write of both) against a bare libjpeg encode of the same picture to memory.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

// libjpeg's header needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "bench/median_timer.h"
#include "engine/image/picture.h"

namespace {

constexpr int captureSide = 1080;
constexpr int thumbnailSide = 210;
constexpr int quality = 100;

// Smooth gradients with some fine detail, closer to a rendered frame than a flat colour.
eng::Picture capture() {
  eng::Picture picture{captureSide, captureSide,
                       std::vector<std::uint8_t>(std::size_t(captureSide) * captureSide * 3)};
  for (int y = 0; y < captureSide; ++y) {
    for (int x = 0; x < captureSide; ++x) {
      std::uint8_t* pixel = &picture.rgb[(std::size_t(y) * captureSide + x) * 3];
      pixel[0] = static_cast<std::uint8_t>(x * 255 / captureSide);
      pixel[1] = static_cast<std::uint8_t>(y * 255 / captureSide);
      pixel[2] = static_cast<std::uint8_t>(((x / 8 + y / 8) % 2) * 120 + 60);
    }
  }
  return picture;
}

std::size_t bareLibjpegEncode(const eng::Picture& picture) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = picture.width;
  info.image_height = picture.height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&picture.rgb[info.next_scanline * picture.width * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return size;
}

}  // namespace

int main() {
  const auto folder =
      std::filesystem::temp_directory_path() / ("picture_save_bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "Save");
  std::filesystem::create_directories(folder / "SaveThum");
  const eng::Picture picture = capture();
  const std::string name = "PIC_V02_240501134501_016000036000.jpg";
  bool saved = true;

  const auto [ours, baseline] = bench::medianMicroseconds(
      30,
      [&] {
        saved &= eng::savePictureJpeg(folder / "Save" / name, picture, quality);
        saved &= eng::savePictureJpeg(folder / "SaveThum" / name,
                                      eng::scaleBilinear(picture, thumbnailSide, thumbnailSide),
                                      quality);
      },
      [&] { bareLibjpegEncode(picture); });

  std::filesystem::remove_all(folder);
  if (!saved) {
    std::cerr << "a save failed\n";
    return 1;
  }
  std::printf("photo save (picture + thumbnail, durable): %.0f us median\n", ours);
  std::printf("bare libjpeg encode of the picture:        %.0f us median\n", baseline);
  std::printf("ratio: %.2f\n", ours / baseline);
  return 0;
}
