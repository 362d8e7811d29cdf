// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures shipped as plain files next to the game's assets (the "streaming" folder), loaded by
// file name at run time instead of through the art catalog.

#include <filesystem>
#include <memory>
#include <string>

namespace eng {
class Sprite;
}

class ResMng {
 public:
  /// Folder of the streamed pictures inside the assets folder.
  static constexpr const char* kStreamingFolder = "streaming";

  /// The folder's path; empty outside a run.
  static std::filesystem::path streamingAssetsPath();
  /// A sprite of the whole picture `<folder>/<fname>.png`, or null (with a log line).
  static std::shared_ptr<eng::Sprite> ResourcesLoadSP(const std::string& fname);
};
