// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the resource template reader: any bytes under assets/templates must be read, checked
// and instantiated without a crash, among the game's real templates (which it may include);
// a template that does not build says why.
#include <cstdlib>

#include "engine/runtime/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loader.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path assets = fuzz::scratchAssets();
  static eng::Resources resources(assets, {});
  // Resources keep every template they have read, so each input gets a name of its own; the
  // real templates it includes stay read from one input to the next.
  static long long count = 0;
  const std::string name = "fuzz-" + std::to_string(count++);
  const std::filesystem::path file = assets / "templates" / (name + ".json");
  fuzz::writeFile(file, fuzz::text(data, size));

  eng::SceneLoader loader(resources);
  std::string error;
  const auto node = loader.instantiate(name, error);
  if (!node && error.empty()) std::abort();
  std::filesystem::remove(file);
  return 0;
}
