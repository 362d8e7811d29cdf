// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/synth_cache.h"

#include <array>
#include <cstdio>

#include "engine/core/log.h"
#include "sound/synth/clip_file.h"
#include "sound/synth/recipe_parser.h"
#include "sound/synth/renderer.h"
#include "engine/files/atomic_file.h"

namespace synth {
namespace {
std::span<const std::byte> bytesOf(std::string_view text) { return std::as_bytes(std::span(text)); }

std::uint64_t recipeKey(std::string_view recipeText) {
  std::array<std::byte, 4> version{};
  for (int i = 0; i < 4; ++i) version[i] = static_cast<std::byte>(kRenderVersion >> (8 * i));
  return fnv1a64(bytesOf(recipeText), fnv1a64(version));
}
}  // namespace

SynthCache::SynthCache(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

ClipResult SynthCache::obtain(std::string_view recipeText, std::string_view source) {
  std::uint64_t key = recipeKey(recipeText);
  if (auto it = inMemory_.find(key); it != inMemory_.end()) return {it->second, {}};

  // Parsing is cheap next to rendering, and checking every recipe on every start means a stored
  // clip never hides a recipe that a stricter build would refuse.
  RecipeResult parsed = parseRecipe(recipeText, source);
  if (!parsed.recipe) return {nullptr, parsed.error};
  std::shared_ptr<const eng::PcmBuffer> pcm = loadStored(key);
  if (!pcm) {
    pcm = std::make_shared<const eng::PcmBuffer>(renderRecipe(*parsed.recipe));
    ++renderCount_;
    store(key, *pcm);
  }
  inMemory_.emplace(key, pcm);
  return {pcm, {}};
}

ClipResult SynthCache::obtainFile(const std::filesystem::path& recipeFile) {
  std::optional<std::string> text = eng::readWholeFile(recipeFile);
  if (!text)
    return {nullptr, eng::concat(recipeFile.string(), ": expected a readable recipe file")};
  return obtain(*text, recipeFile.string());
}

std::filesystem::path SynthCache::clipFilePath(std::uint64_t key) const {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.clip", static_cast<unsigned long long>(key));
  return cacheFolder_ / name;
}

std::shared_ptr<const eng::PcmBuffer> SynthCache::loadStored(std::uint64_t key) const {
  if (cacheFolder_.empty()) return nullptr;
  std::optional<std::string> bytes = eng::readWholeFile(clipFilePath(key));
  if (!bytes) return nullptr;
  std::optional<eng::PcmBuffer> pcm = decodeClipFile(bytesOf(*bytes), key);
  if (!pcm) {
    eng::logInfo("stored clip ", clipFilePath(key).string(), " is damaged; rendering it again");
    return nullptr;
  }
  return std::make_shared<const eng::PcmBuffer>(std::move(*pcm));
}

void SynthCache::store(std::uint64_t key, const eng::PcmBuffer& pcm) const {
  if (cacheFolder_.empty()) return;
  // A clip that cannot be stored is only rendered again next time, so this is no content problem.
  std::error_code ignored;
  std::filesystem::create_directories(cacheFolder_, ignored);
  if (!eng::writeFileAtomically(clipFilePath(key), encodeClipFile(key, pcm), eng::Durability::rebuildable)) {
    eng::logInfo("could not store the rendered clip ", clipFilePath(key).string());
  }
}

}  // namespace synth
