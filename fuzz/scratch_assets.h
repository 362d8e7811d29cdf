// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An asset folder in the scratch folder that shows the source tree's assets through links and
// has room for one more scene and template of the fuzzer's own: scenes/ and templates/ are
// folders of links to every real entry, so the input file never lands in the source tree.
#include <filesystem>

#include "fuzz/fuzz_input.h"

namespace fuzz {

inline std::filesystem::path scratchAssets() {
  namespace fs = std::filesystem;
  const fs::path source = sourceAssets();
  const fs::path assets = scratchFolder() / "assets";
  fs::create_directories(assets);
  for (const auto& entry : fs::directory_iterator(source)) {
    const fs::path name = entry.path().filename();
    if (name != "scenes" && name != "templates") {
      fs::create_directory_symlink(entry.path(), assets / name);
      continue;
    }
    fs::create_directories(assets / name);
    for (const auto& inner : fs::directory_iterator(entry.path())) {
      if (inner.is_directory()) fs::create_directory_symlink(inner.path(), assets / name / inner.path().filename());
      else fs::create_symlink(inner.path(), assets / name / inner.path().filename());
    }
  }
  return assets;
}

}  // namespace fuzz
