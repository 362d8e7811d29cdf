// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Renders each recipe once: kept in memory for the run and stored on disk for the next start.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/pcm_buffer.h"

namespace synth {

/// A rendered clip, or why there is none.
struct ClipResult {
  std::shared_ptr<const eng::PcmBuffer> pcm;  ///< null on error
  std::string error;  ///< names the file, the JSON path and what was expected
};

/// Obtains clips from recipes, rendering a recipe only when neither memory nor the disk holds it.
/// A clip is identified by the recipe's bytes and kRenderVersion, so an edited recipe or a new
/// synthesiser renders again; a stored file that is damaged is ignored and replaced.
/// Not thread-safe: use it from one loading thread.
class SynthCache {
 public:
  /// `cacheFolder` receives the rendered clips (created when missing); empty keeps them in memory
  /// only.
  explicit SynthCache(std::filesystem::path cacheFolder = {});

  /// The clip of a recipe's JSON text. `source` names the recipe in error messages. Never throws.
  ClipResult obtain(std::string_view recipeText, std::string_view source);

  /// The clip of a recipe file; an unreadable file is an error. Never throws.
  ClipResult obtainFile(const std::filesystem::path& recipeFile);

  /// How many recipes this cache has rendered (not loaded) so far.
  int renderCount() const { return renderCount_; }

 private:
  std::filesystem::path clipFilePath(std::uint64_t key) const;
  std::shared_ptr<const eng::PcmBuffer> loadStored(std::uint64_t key) const;
  void store(std::uint64_t key, const eng::PcmBuffer& pcm) const;

  std::filesystem::path cacheFolder_;
  std::unordered_map<std::uint64_t, std::shared_ptr<const eng::PcmBuffer>> inMemory_;
  int renderCount_ = 0;
};

}  // namespace synth
