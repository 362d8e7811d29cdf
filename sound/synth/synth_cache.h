// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks each recipe when it is named and renders it only when its samples are first wanted:
// stored on disk in the sound device's layout, so the next start reads them as they play.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sample_convert.h"
#include "sound/synth/clip_family.h"
#include "sound/synth/recipe.h"

namespace synth {

/// A recipe that parsed, whose samples are made on demand. Keeps what it needs of its cache, so
/// it may outlive the SynthCache that checked it. Recipes of one cache may be made on different
/// threads at once (a clip played now while a worker makes another).
class CachedRecipe {
 public:
  /// The clip as the mixer plays it in `format`: read from the cache folder when an earlier
  /// start stored it for this recipe and format, else rendered, converted and stored (a stored
  /// file that is damaged is ignored and replaced). Never throws.
  std::vector<std::int16_t> deviceSamples(eng::SampleFormat format) const;

  /// The checked recipe.
  const Recipe& recipe() const { return recipe_; }

 private:
  friend class SynthCache;
  struct Shared {
    std::filesystem::path cacheFolder;
    std::atomic<int> renderCount{0};
  };
  CachedRecipe(std::shared_ptr<Shared> shared, Recipe recipe, ClipFamily family,
               std::uint64_t recipeKey)
      : shared_(std::move(shared)),
        recipe_(std::move(recipe)),
        family_(family),
        recipeKey_(recipeKey) {}
  std::filesystem::path clipFilePath(std::uint64_t key) const;

  std::shared_ptr<Shared> shared_;
  Recipe recipe_;
  ClipFamily family_;
  std::uint64_t recipeKey_;
};

/// A checked recipe, or why there is none.
struct ClipResult {
  std::shared_ptr<const CachedRecipe> recipe;  ///< null on error
  std::string error;  ///< names the file, the JSON path and what was expected
};

/// Hands out checked recipes. A stored clip is identified by the recipe's bytes, the render
/// settings of its family (renderSettings) and the device format, so an edited recipe, a new
/// synthesiser, another family level or another sound device renders again.
class SynthCache {
 public:
  /// `cacheFolder` receives the rendered clips (created when missing); empty renders every time.
  explicit SynthCache(std::filesystem::path cacheFolder = {});

  /// Checks a recipe's JSON text, to be rendered at the level of `family`. `source` names the
  /// recipe in error messages. Never throws.
  ClipResult obtain(std::string_view recipeText, std::string_view source, ClipFamily family);

  /// The same for a recipe file, whose name gives its family (clip_family.h); a name of no
  /// family or an unreadable file is an error. Never throws.
  ClipResult obtainFile(const std::filesystem::path& recipeFile);

  /// How many times the recipes this cache checked have been rendered (not loaded) so far.
  int renderCount() const { return shared_->renderCount; }

 private:
  std::shared_ptr<CachedRecipe::Shared> shared_;
};

}  // namespace synth
