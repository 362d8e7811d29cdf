// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/res_mng.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/runtime.h"

// Builds paths below the running game's assets folder and loads single PNG pictures from there,
// sharing the engine's raster cache.
std::filesystem::path ResMng::streamingAssetsPath() {
  eng::Runtime* rt = eng::Runtime::current();
  if (!rt || !rt->resources) return {};
  return rt->resources->assets() / kStreamingFolder;
}

std::shared_ptr<eng::Sprite> ResMng::ResourcesLoadSP(const std::string& fname) {
  eng::Runtime* rt = eng::Runtime::current();
  if (!rt || !rt->resources) {
    eng::logError("picture ", fname, " asked for outside a run");
    return nullptr;
  }
  // The extension is added here, so callers pass the bare name: cat becomes cat.png in the
  // streaming folder.
  const std::filesystem::path file = streamingAssetsPath() / (fname + ".png");
  return eng::Sprite::load(fname, file, &rt->resources->rasterCache());
}
