// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the scene file reader: any bytes under assets/scenes must be read, checked and built
// into a scene without a crash, with the game's real templates, art and component types; a
// scene that does not build says why.
#include <cstdlib>

#include "engine/runtime/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path assets = fuzz::scratchAssets();
  static eng::Resources resources(assets, {});
  fuzz::writeFile(assets / "scenes" / "fuzz.json", fuzz::text(data, size));

  eng::SceneLoader loader(resources);
  std::string error;
  const auto scene = loader.buildScene("fuzz", error);
  if (!scene && error.empty()) std::abort();
  return 0;
}
