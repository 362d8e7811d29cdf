// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/image/picture.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

// libjpeg's header needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb red{230, 30, 40}, green{40, 200, 60}, blue{30, 50, 220}, yellow{250, 220, 40};

// Top-left red, top-right green, bottom-left blue, bottom-right yellow.
Picture quadrantPicture(int width, int height) {
  Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2, bottom = y >= height / 2;
      const Rgb& colour = bottom ? (right ? yellow : blue) : (right ? green : red);
      for (int c = 0; c < 3; ++c) picture.rgb[(std::size_t(y) * width + x) * 3 + c] = colour[c];
    }
  }
  return picture;
}

// Mean colour of the rectangle [x0, x1) × [y0, y1).
Rgb meanColour(const Picture& picture, int x0, int y0, int x1, int y1) {
  long long sum[3] = {0, 0, 0};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      for (int c = 0; c < 3; ++c)
        sum[c] += picture.rgb[(std::size_t(y) * picture.width + x) * 3 + c];
    }
  }
  const long long count = static_cast<long long>(x1 - x0) * (y1 - y0);
  return {int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)};
}

// Checks the middle half of each quadrant, away from the edges where colours may blend.
void expectQuadrants(const Picture& picture, int tolerance) {
  const int w = picture.width, h = picture.height;
  const struct {
    const char* name;
    Rgb colour;
    int x0, y0;
  } quadrants[] = {{"top left", red, 0, 0},
                   {"top right", green, w / 2, 0},
                   {"bottom left", blue, 0, h / 2},
                   {"bottom right", yellow, w / 2, h / 2}};
  for (const auto& q : quadrants) {
    const Rgb mean =
        meanColour(picture, q.x0 + w / 8, q.y0 + h / 8, q.x0 + w / 2 - w / 8, q.y0 + h / 2 - h / 8);
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(mean[c], q.colour[c], tolerance) << q.name << " channel " << c;
    }
  }
}

TEST(Picture, JpegRoundTripKeepsSizeAndColours) {
  for (const auto& [width, height] : {std::pair{64, 64}, {210, 210}, {100, 60}, {33, 17}}) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    const std::optional<std::string> jpeg = encodeJpeg(quadrantPicture(width, height));
    ASSERT_TRUE(jpeg);
    const std::optional<Picture> decoded = decodeJpeg(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
    ASSERT_TRUE(decoded->isValid());
    expectQuadrants(*decoded, 6);
  }
}

TEST(Picture, EncodeRefusesInvalidPictures) {
  const Picture cases[] = {Picture{}, Picture{4, 4, std::vector<std::uint8_t>(47)},
                           Picture{0, 4, {}}, Picture{-1, -1, std::vector<std::uint8_t>(3)},
                           Picture{70000, 1, std::vector<std::uint8_t>(70000 * 3)}};
  for (const Picture& picture : cases) {
    EXPECT_FALSE(encodeJpeg(picture)) << picture.width << "x" << picture.height;
  }
}

TEST(Picture, DecodeRefusesDataThatIsNotACompleteJpeg) {
  const std::string good = *encodeJpeg(quadrantPicture(64, 64));
  std::string corrupted = good;
  for (std::size_t i = good.size() / 2; i < good.size() - 2; ++i) corrupted[i] = char(0xff);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "not a picture"},
      {"png signature", "\x89PNG\r\n\x1a\n"},
      {"header only", good.substr(0, 200)},
      {"truncated", good.substr(0, good.size() / 2)},
      {"missing end marker", good.substr(0, good.size() - 2)},
      {"corrupted scan", corrupted},
  };
  for (const auto& c : cases) EXPECT_FALSE(decodeJpeg(c.bytes)) << c.name;
}

TEST(Picture, ScaleGivesTheExactSizeAndKeepsTheColours) {
  const struct {
    int fromW, fromH, toW, toH;
  } cases[] = {{1080, 1080, 210, 210}, {750, 1334, 210, 210}, {64, 32, 210, 210},
               {8, 8, 16, 24},         {4, 4, 64, 64},        {210, 210, 210, 210}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH);
    const Picture scaled = scaleBilinear(quadrantPicture(c.fromW, c.fromH), c.toW, c.toH);
    EXPECT_EQ(scaled.width, c.toW);
    EXPECT_EQ(scaled.height, c.toH);
    ASSERT_TRUE(scaled.isValid());
    expectQuadrants(scaled, 1);
  }
}

TEST(Picture, ScaleInterpolatesBetweenPixelCentres) {
  const Picture blackWhite{2, 1, {0, 0, 0, 255, 255, 255}};
  const Picture scaled = scaleBilinear(blackWhite, 4, 1);
  ASSERT_TRUE(scaled.isValid());
  const std::uint8_t expected[] = {0, 64, 191, 255};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(scaled.rgb[x * 3], expected[x]) << "x " << x;

  const Rgb mean = meanColour(scaleBilinear(quadrantPicture(400, 400), 1, 1), 0, 0, 1, 1);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(mean[c], (red[c] + green[c] + blue[c] + yellow[c]) / 4.0, 1) << "channel " << c;
  }
}

// A fixed picture whose bytes vary from one to the next, so that every tap's weight shows.
Picture ragged(int width, int height) {
  Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
  for (std::size_t i = 0; i < picture.rgb.size(); ++i)
    picture.rgb[i] = static_cast<std::uint8_t>((i * 97 + (i / 7) * 13) % 256);
  return picture;
}

TEST(Picture, ScaleMatchesTheReferenceFilter) {
  // Bytes of the straightforward two-dimensional tent filter (float sums, rounded): shrinking,
  // enlarging, and shrinking along one side only. Any faster arrangement must give the same.
  const struct {
    int fromW, fromH, toW, toH;
    std::vector<int> rgb;
  } cases[] = {
      {13, 11, 5, 4, {56,  153, 141, 148, 145, 96,  107, 104, 170, 107, 165, 83,  173, 76,  143,
                      94,  175, 97,  167, 96,  128, 86,  136, 161, 144, 138, 93,  139, 90,  179,
                      135, 156, 81,  155, 88,  165, 93,  161, 114, 171, 86,  129, 96,  122, 186,
                      171, 103, 115, 127, 112, 174, 118, 155, 88,  153, 81,  161, 79,  162, 116}},
      {3, 2, 5, 3, {0,   97,  194, 14,  111, 208, 35,  132, 229, 56,  161, 104, 70,  180, 21,
                    59,  156, 125, 73,  170, 142, 94,  191, 167, 119, 143, 115, 136, 111, 80,
                    118, 215, 56,  132, 229, 75,  153, 250, 104, 182, 125, 125, 201, 42,  139}},
      {9, 6, 9, 2, {97,  135, 107, 78,  175, 144, 113, 117, 123, 159, 130, 99,  100, 165,
                    137, 111, 83,  182, 151, 120, 121, 125, 163, 135, 106, 107, 108, 115,
                    84,  119, 123, 129, 101, 70,  167, 136, 107, 143, 149, 153, 122, 91,
                    124, 127, 131, 105, 77,  174, 143, 112, 147, 151, 157, 129}},
      {40, 3, 7, 1, {132, 120, 121, 129, 134, 127, 116, 130, 143, 122, 118,
                     131, 135, 124, 120, 123, 137, 138, 112, 129, 140}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH);
    const Picture scaled = scaleBilinear(ragged(c.fromW, c.fromH), c.toW, c.toH);
    ASSERT_EQ(scaled.rgb.size(), c.rgb.size());
    for (std::size_t i = 0; i < c.rgb.size(); ++i) EXPECT_NEAR(scaled.rgb[i], c.rgb[i], 1) << "byte " << i;
  }
}

// The tent filter written out directly, in double precision: for each output pixel along an
// axis of `inSize` scaled to `outSize`, the source pixels it covers with their weights, before
// normalising.
std::vector<std::vector<std::pair<int, double>>> tentWeights(int inSize, int outSize) {
  const double scale = static_cast<double>(inSize) / outSize, widened = std::max(scale, 1.0);
  std::vector<std::vector<std::pair<int, double>>> weights(static_cast<std::size_t>(outSize));
  for (int out = 0; out < outSize; ++out) {
    for (int x = 0; x < inSize; ++x) {
      const double w = 1.0 - std::fabs((x + 0.5 - (out + 0.5) * scale) / widened);
      if (w > 0) weights[static_cast<std::size_t>(out)].emplace_back(x, w);
    }
  }
  return weights;
}

TEST(Picture, ScaleAgreesWithTheTentFilterWrittenOut) {
  // Sizes whose rows run through the wide vector loops and their tails, odd widths (a pixel
  // paired with itself), the capture's own size, and a shrink so far that hundreds of rows,
  // each cut short in fixed point, make one.
  const struct {
    int fromW, fromH, toW, toH;
  } cases[] = {{520, 520, 210, 210}, {203, 131, 83, 51}, {97, 64, 210, 33}, {1080, 7, 9, 3},
               {3, 4000, 3, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH);
    const Picture source = ragged(c.fromW, c.fromH);
    const Picture scaled = scaleBilinear(source, c.toW, c.toH);
    ASSERT_EQ(scaled.width, c.toW);
    ASSERT_EQ(scaled.height, c.toH);
    const auto across = tentWeights(c.fromW, c.toW), down = tentWeights(c.fromH, c.toH);
    int wrong = 0;
    for (int y = 0; y < c.toH; ++y) {
      for (int x = 0; x < c.toW; ++x) {
        double sum[3] = {}, total = 0;
        for (const auto& [sy, wy] : down[static_cast<std::size_t>(y)]) {
          for (const auto& [sx, wx] : across[static_cast<std::size_t>(x)]) {
            total += wy * wx;
            for (int ch = 0; ch < 3; ++ch)
              sum[ch] += wy * wx * source.rgb[(std::size_t(sy) * c.fromW + sx) * 3 + ch];
          }
        }
        for (int ch = 0; ch < 3; ++ch) {
          const int got = scaled.rgb[(std::size_t(y) * c.toW + x) * 3 + ch];
          if (std::abs(got - std::lround(sum[ch] / total)) > 1 && ++wrong <= 5) {
            ADD_FAILURE() << "pixel " << x << "," << y << " channel " << ch << ": " << got
                          << " instead of " << sum[ch] / total;
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Picture, ShrinkingAFinePatternAveragesInsteadOfAliasing) {
  // One-pixel black and white stripes must shrink to an even grey, not to stripes or moiré.
  Picture stripes{1080, 1080, std::vector<std::uint8_t>(1080 * 1080 * 3)};
  for (std::size_t i = 0; i < stripes.rgb.size(); ++i) stripes.rgb[i] = (i / 3) % 2 ? 255 : 0;
  const Picture thumbnail = scaleBilinear(stripes, 210, 210);
  ASSERT_TRUE(thumbnail.isValid());
  for (std::size_t i = 0; i < thumbnail.rgb.size(); ++i) {
    ASSERT_NEAR(thumbnail.rgb[i], 127.5, 12) << "byte " << i;
  }
}

TEST(Picture, ScaleOfNothingIsEmpty) {
  EXPECT_FALSE(scaleBilinear(Picture{}, 10, 10).isValid());
  EXPECT_FALSE(scaleBilinear(quadrantPicture(4, 4), 0, 10).isValid());
  EXPECT_FALSE(scaleBilinear(quadrantPicture(4, 4), 10, -1).isValid());
}

TEST(Picture, CropIsClampedToThePicture) {
  // Each pixel records its own position, so a crop shows where it was taken from.
  Picture positions{20, 10, std::vector<std::uint8_t>(20 * 10 * 3)};
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      positions.rgb[(y * 20 + x) * 3] = x;
      positions.rgb[(y * 20 + x) * 3 + 1] = y;
    }
  }
  const struct {
    int x, y, w, h;
    int left, top, width, height;  // expected; width 0 means empty
  } cases[] = {
      {2, 3, 5, 4, 2, 3, 5, 4},                // inside
      {0, 0, 20, 10, 0, 0, 20, 10},            // whole
      {-5, -2, 10, 5, 0, 0, 5, 3},             // over the top-left corner
      {15, 8, 10, 10, 15, 8, 5, 2},            // over the bottom-right corner
      {-100, -100, 1000, 1000, 0, 0, 20, 10},  // around
      {INT_MAX, 0, INT_MAX, 5, 0, 0, 0, 0},    // outside, no overflow
      {1, 1, INT_MAX, INT_MAX, 1, 1, 19, 9},   // no overflow
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 0},
      {20, 0, 5, 5, 0, 0, 0, 0},  // just right of the picture
      {3, 3, 0, 4, 0, 0, 0, 0},   // no width
      {3, 3, -4, 4, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
    const Picture cropped = cropPicture(positions, c.x, c.y, c.w, c.h);
    if (c.width == 0) {
      EXPECT_FALSE(cropped.isValid());
      continue;
    }
    ASSERT_TRUE(cropped.isValid());
    EXPECT_EQ(cropped.width, c.width);
    EXPECT_EQ(cropped.height, c.height);
    EXPECT_EQ(cropped.rgb[0], c.left);
    EXPECT_EQ(cropped.rgb[1], c.top);
    const std::size_t last = cropped.rgb.size() - 3;
    EXPECT_EQ(cropped.rgb[last], c.left + c.width - 1);
    EXPECT_EQ(cropped.rgb[last + 1], c.top + c.height - 1);
  }
}

TEST(Picture, SavedFilesLoadBack) {
  test::ScratchFolder folder;
  const auto path = folder / "PIC_V02_240501134501_016000036000.jpg";
  ASSERT_TRUE(savePictureJpeg(path, quadrantPicture(80, 40)));
  const std::optional<Picture> loaded = loadPictureFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 80);
  EXPECT_EQ(loaded->height, 40);
  expectQuadrants(*loaded, 6);
  EXPECT_EQ(folder.names(), std::set<std::string>{path.filename().string()});

  EXPECT_FALSE(savePictureJpeg(folder / "missing" / "a.jpg", quadrantPicture(8, 8)));
  EXPECT_FALSE(savePictureJpeg(folder / "b.jpg", Picture{}));
  EXPECT_FALSE(loadPictureFile(folder / "absent.jpg"));
  EXPECT_EQ(folder.names().size(), 1u);
}


// A valid JPEG of one colour at any size, written a row at a time so that even a huge one costs
// only a row of memory to make.
std::string plainJpeg(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 50, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(std::size_t(width) * 3, 120);
  JSAMPROW rows[1] = {row.data()};
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, rows, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

TEST(Picture, LargeFilesDecodeAtAReducedScaleOrNotAtAll) {
  const struct {
    int width, height;
    int atLeastWidth, atLeastHeight;
    int decodedWidth, decodedHeight;  // 0: refused
  } cases[] = {
      {1680, 1680, 210, 210, 210, 210},    // an eighth covers a thumbnail
      {1000, 500, 210, 210, 500, 250},     // the short side decides: 4/8
      {1000, 500, 0, 0, 1000, 500},        // no size asked: as stored
      {100, 60, 210, 210, 100, 60},        // never enlarged
      {4096, 4096, 210, 210, 512, 512},    // the largest accepted, as a thumbnail
      {8192, 8192, 0, 0, 0, 0},            // beyond a sane size, full ...
      {8192, 8192, 210, 210, 0, 0},        // ... or as a thumbnail
      {9000, 100, 210, 210, 0, 0},         // one side too long
  };
  for (const auto& c : cases) {
    const std::optional<Picture> picture =
        decodeJpeg(plainJpeg(c.width, c.height), c.atLeastWidth, c.atLeastHeight);
    const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height) + " for " +
                              std::to_string(c.atLeastWidth) + "x" + std::to_string(c.atLeastHeight);
    if (c.decodedWidth == 0) {
      EXPECT_FALSE(picture) << label;
      continue;
    }
    ASSERT_TRUE(picture) << label;
    EXPECT_EQ(picture->width, c.decodedWidth) << label;
    EXPECT_EQ(picture->height, c.decodedHeight) << label;
    EXPECT_NEAR(picture->rgb[picture->rgb.size() / 2], 120, 3) << label;
  }
}

}  // namespace
}  // namespace eng
