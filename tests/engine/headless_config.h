// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine settings every test that runs frames uses: no window, no sound card, fixed
// 1/60 s frames, the given assets and a throw-away data folder.

#include <filesystem>

#include "engine/runtime/engine.h"

namespace eng::test {

inline EngineConfig headlessConfig(const std::filesystem::path& assets, const std::filesystem::path& dataDir) {
  EngineConfig config;
  config.window.headless = true;
  config.assets = assets;
  config.dataDir = dataDir;
  config.noSound = true;
  config.fixedFrameTime = true;
  return config;
}

}  // namespace eng::test
