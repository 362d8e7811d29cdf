// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_content.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/resources.h"
#include "frame/banner_space.h"
#include "services/ad_pacer.h"
#include "sound/clip_provider.h"

namespace {
// Chooses the folder for rendered clips from the engine's config, leaving it empty without a cache
// folder, and installs the game's clip provider.
constexpr const char* kSynthCacheFolder = "sounds";
}  // namespace

GameContent::GameContent(eng::Engine& engine)
    : synthCache_(engine.config().cacheDir.empty() ? std::filesystem::path()
                                                   : engine.config().cacheDir / kSynthCacheFolder) {
  engine.resources().setClipProvider(
      makeClipProvider(engine.config().assets, synthCache_, *engine.runtime().audio));
  // Scenes lay themselves out above the banner strip of the ad pacer.
  BannerSpace::setFinder([]() -> BannerSpace* { return AdPacer::findOrMake(); });
}
