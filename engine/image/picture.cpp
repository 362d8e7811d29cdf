// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/image/picture.h"

#include <algorithm>

namespace eng {

// Checks that a picture's size and byte count agree, and cuts rectangles out of pictures; the crop
// relies on that check because it indexes rgb from width and height alone.
bool Picture::isValid() const {
  return width > 0 && height > 0 &&
         rgb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

Picture cropPicture(const Picture& picture, int x, int y, int width, int height) {
  if (!picture.isValid()) return {};
  // 64-bit so that x + width cannot overflow for any ints.
  const long long left = std::max<long long>(x, 0);
  const long long top = std::max<long long>(y, 0);
  const long long right = std::min<long long>(static_cast<long long>(x) + width, picture.width);
  const long long bottom = std::min<long long>(static_cast<long long>(y) + height, picture.height);
  // Catches rectangles wholly outside as well as zero or negative sizes: x = -5 with width 3 gives
  // left 0 and right -2.
  if (right <= left || bottom <= top) return {};

  Picture cropped{static_cast<int>(right - left), static_cast<int>(bottom - top), {}};
  const std::size_t rowBytes = static_cast<std::size_t>(cropped.width) * 3;
  cropped.rgb.resize(rowBytes * static_cast<std::size_t>(cropped.height));
  for (long long row = top; row < bottom; ++row) {
    // Skips row whole source rows, then left pixels; the clipping keeps the copied run inside the
    // row.
    const auto from =
        picture.rgb.begin() + static_cast<std::ptrdiff_t>((row * picture.width + left) * 3);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              cropped.rgb.begin() + static_cast<std::ptrdiff_t>((row - top) * rowBytes));
  }
  return cropped;
}

}  // namespace eng
