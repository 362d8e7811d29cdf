// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG encoding and decoding with libjpeg directly, in memory; picture files on disk.

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// libjpeg's header needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/image/picture.h"

namespace eng {
namespace {

// Largest JPEG file we read: well above a maximum-size picture at full quality.
constexpr std::size_t maxPictureFileBytes = 256 * 1024 * 1024;
constexpr int maxJpegSide = 65500;

// libjpeg reports fatal errors through error_exit, which must not return: we jump back to the
// call that started the work. Only C structs live in the frames it jumps over.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jumpOnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Keeps the latest warning for our own log line instead of printing to stderr.
void keepMessage(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
}

void installErrors(JpegErrors& errors) {
  jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jumpOnError;
  errors.manager.output_message = keepMessage;
  errors.message[0] = '\0';
}

// Fills *buffer (malloc'ed by libjpeg, freed by the caller even on failure) with the JPEG file.
bool compress(const Picture& picture, int quality, unsigned char** buffer, unsigned long* size,
              JpegErrors& errors) {
  jpeg_compress_struct info{};
  installErrors(errors);
  info.err = &errors.manager;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(picture.rgb.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// Decodes into `out`, which the caller owns so that nothing with a destructor lives in this
// frame across the jump. A file libjpeg had to patch up (truncated, corrupt data) is refused.
bool decompress(std::string_view bytes, int atLeastWidth, int atLeastHeight, Picture& out,
                JpegErrors& errors) {
  jpeg_decompress_struct info{};
  installErrors(errors);
  info.err = &errors.manager;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  const long long pixels = static_cast<long long>(info.image_width) * info.image_height;
  if (info.image_width > static_cast<JDIMENSION>(maxPictureSide) ||
      info.image_height > static_cast<JDIMENSION>(maxPictureSide) || pixels > maxPicturePixels) {
    std::snprintf(errors.message, sizeof errors.message, "%ux%u pixels is too large",
                  info.image_width, info.image_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The DCT scales in eighths: take the first that still covers the size asked for.
  info.scale_denom = 8;
  const bool reduce = atLeastWidth > 0 || atLeastHeight > 0;
  for (info.scale_num = reduce ? 1 : 8; info.scale_num < 8; ++info.scale_num) {
    jpeg_calc_output_dimensions(&info);
    if (info.output_width >= static_cast<JDIMENSION>(atLeastWidth) &&
        info.output_height >= static_cast<JDIMENSION>(atLeastHeight))
      break;
  }
  jpeg_start_decompress(&info);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
  try {
    out.rgb.resize(stride * info.output_height);
  } catch (const std::bad_alloc&) {
    std::snprintf(errors.message, sizeof errors.message, "out of memory");
    jpeg_destroy_decompress(&info);
    return false;
  }
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgb.data() + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  const bool damaged = errors.manager.num_warnings > 0;
  jpeg_destroy_decompress(&info);
  return !damaged;
}

std::optional<Picture> decodeJpegFrom(std::string_view bytes, int atLeastWidth,
                                      int atLeastHeight, std::string_view source) {
  JpegErrors errors;
  Picture picture;
  if (!decompress(bytes, atLeastWidth, atLeastHeight, picture, errors)) {
    logWarning("cannot decode ", source, " as JPEG: ", errors.message);
    return std::nullopt;
  }
  return picture;
}

}  // namespace

std::optional<std::string> encodeJpeg(const Picture& picture, int quality) {
  if (!picture.isValid() || picture.width > maxJpegSide || picture.height > maxJpegSide) {
    logWarning("cannot encode a ", picture.width, "x", picture.height, " picture as JPEG");
    return std::nullopt;
  }
  JpegErrors errors;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::optional<std::string> encoded;
  if (compress(picture, std::clamp(quality, 1, 100), &buffer, &size, errors)) {
    encoded.emplace(reinterpret_cast<const char*>(buffer), size);
  } else {
    logWarning("cannot encode picture as JPEG: ", errors.message);
  }
  std::free(buffer);
  return encoded;
}

std::optional<Picture> decodeJpeg(std::string_view bytes, int atLeastWidth, int atLeastHeight) {
  return decodeJpegFrom(bytes, atLeastWidth, atLeastHeight, "picture data");
}

std::optional<Picture> loadPictureFile(const std::filesystem::path& path, int atLeastWidth,
                                       int atLeastHeight) {
  const std::optional<std::string> bytes = readWholeFile(path, maxPictureFileBytes);
  if (!bytes) {
    logWarning("cannot read picture file ", logPath(path));
    return std::nullopt;
  }
  return decodeJpegFrom(*bytes, atLeastWidth, atLeastHeight, logPath(path));
}

bool savePictureJpeg(const std::filesystem::path& path, const Picture& picture, int quality) {
  const std::optional<std::string> encoded = encodeJpeg(picture, quality);
  return encoded && writeFileAtomically(path, *encoded);
}

}  // namespace eng
