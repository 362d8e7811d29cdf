// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the road of a picture file through the book: decode (at the reduced scale a thumbnail
// asks for, or in full), scale to the thumbnail cell, encode again. Any file in the picture
// folders must take that road without a crash, and what it gives must be a sound picture.
// The first input byte chooses the size asked for; the rest is the file.
#include <cstdlib>

#include "catalog/picture_store.h"
#include "engine/image/picture.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // Odd: a thumbnail's decode, at least the cell's size; even: the full picture.
  const bool thumbnail = (data[0] & 1) != 0;
  const std::string_view file = fuzz::text(data + 1, size - 1);
  const auto picture = thumbnail ? eng::decodeJpeg(file, PictureStore::kThumbWidth, PictureStore::kThumbHeight)
                                 : eng::decodeJpeg(file);
  if (!picture) return 0;
  if (!picture->isValid() || picture->width > eng::maxPictureSide ||
      picture->height > eng::maxPictureSide) {
    std::abort();
  }

  const eng::Picture thumb = eng::scaleBilinear(*picture, PictureStore::kThumbWidth, PictureStore::kThumbHeight);
  if (!thumb.isValid() || thumb.width != PictureStore::kThumbWidth || thumb.height != PictureStore::kThumbHeight) {
    std::abort();
  }
  // What we write ourselves must read back at its own size.
  const auto encoded = eng::encodeJpeg(*picture, 90);
  if (!encoded) std::abort();
  const auto reread = eng::decodeJpeg(*encoded);
  if (!reread || reread->width != picture->width || reread->height != picture->height) std::abort();
  return 0;
}
