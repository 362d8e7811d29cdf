// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run with its own data folder (preference file, "Save" and "SaveThum") and a chosen
// language, for tests of the picture files and the book records.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/image/picture.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/scratch_folder.h"

namespace catalog::test {

class PictureFolders {
 public:
  explicit PictureFolders(const std::string& language = "ja") {
    platform.language = language;
    runtime.preferences = &store;
    runtime.platform = &platform;
  }

  std::filesystem::path thumb(const std::string& name) const { return folder / "SaveThum" / name; }
  std::filesystem::path data(const std::string& name) const { return folder / "Save" / name; }

  /// A small picture of two colours, so that scaling it has something to blend.
  static eng::Picture twoTonePicture(int width, int height) {
    eng::Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
      picture.rgb[i] = (i / 3 % width) < std::size_t(width) / 2 ? 40 : 220;
    }
    return picture;
  }
  static std::string jpegBytes(int width = 8, int height = 6) {
    return *eng::encodeJpeg(twoTonePicture(width, height));
  }

  /// Writes `bytes` as the file at `path`, making its folder.
  static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  /// A picture under `name` in the thumbnail folder (its content is never read by the list).
  void addThumbnail(const std::string& name) const { writeFile(thumb(name), jpegBytes()); }
  /// A photograph `name`: its thumbnail and its full picture.
  void addPicture(const std::string& name) const {
    addThumbnail(name);
    writeFile(data(name), jpegBytes());
  }

  eng::test::ScratchFolder folder;
  eng::PreferenceStore store{folder / "prefs.json"};
  eng::Platform platform;
  eng::Runtime runtime;
};

}  // namespace catalog::test
