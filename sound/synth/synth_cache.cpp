// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/synth_cache.h"

#include <array>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/files/cache_folder.h"
#include "engine/files/checksum.h"
#include "sound/synth/clip_file.h"
#include "sound/synth/recipe_parser.h"
#include "sound/synth/renderer.h"

namespace synth {
namespace {
std::span<const std::byte> bytesOf(std::string_view text) { return std::as_bytes(std::span(text.data(), text.size())); }

// Feeds the word in lowest byte first, whatever the machine's byte order: 0x01020304 goes in as 04
// 03 02 01. Passing the running hash in and out lets calls be chained.
std::uint64_t hashWord(std::uint64_t hash, std::uint32_t word) {
  std::array<std::byte, 4> bytes{};
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::byte>(word >> (8 * i));
  return eng::fnv1a64(bytes, hash);
}

// A stored clip is the rendering of these bytes under these settings and no other.
std::uint64_t recipeKey(std::string_view recipeText, ClipFamily family) {
  std::uint64_t hash = eng::kFnv1a64Start;
  for (std::uint32_t word : renderSettings(family)) hash = hashWord(hash, word);
  return eng::fnv1a64(bytesOf(recipeText), hash);
}

// One cache entry per recipe and device layout.
std::uint64_t formatKey(std::uint64_t recipeKey, eng::SampleFormat format) {
  return hashWord(hashWord(recipeKey, static_cast<std::uint32_t>(format.sampleRate)),
                  static_cast<std::uint32_t>(format.channels));
}
}  // namespace

std::filesystem::path CachedRecipe::clipFilePath(std::uint64_t key) const {
  char name[32];
  // Zero padding gives each key 16 hex digits. With ".clip" and the terminator that is 22
  // characters, which fits the buffer.
  std::snprintf(name, sizeof name, "%016llx.clip", static_cast<unsigned long long>(key));
  return shared_->cacheFolder / name;
}

std::vector<std::int16_t> CachedRecipe::deviceSamples(eng::SampleFormat format) const {
  const std::uint64_t key = formatKey(recipeKey_, format);
  const std::filesystem::path& folder = shared_->cacheFolder;
  if (!folder.empty()) {
    if (auto stored = readClipFile(clipFilePath(key), key, format)) {
      eng::markCacheEntryUsed(clipFilePath(key));
      return std::move(*stored);
    }
  }
  std::vector<std::int16_t> samples = eng::toDeviceSamples(renderRecipe(recipe_, family_), format);
  ++shared_->renderCount;
  if (folder.empty()) return samples;
  // A clip that cannot be stored is only rendered again next time, so this is no content problem.
  if (!eng::writeCacheEntry(clipFilePath(key), encodeClipFile(key, format, samples))) {
    eng::logInfo("could not store the rendered clip ", eng::logPath(clipFilePath(key)));
  }
  return samples;
}

SynthCache::SynthCache(std::filesystem::path cacheFolder)
    : shared_(std::make_shared<CachedRecipe::Shared>()) {
  shared_->cacheFolder = std::move(cacheFolder);
}

ClipResult SynthCache::obtain(std::string_view recipeText, std::string_view source,
                              ClipFamily family) {
  // Parsing is cheap next to rendering, and checking every recipe when it is named means a
  // stored clip never hides a recipe that a stricter build would refuse.
  RecipeResult parsed = parseRecipe(recipeText, source);
  if (!parsed.recipe) return {nullptr, parsed.error};
  return {std::shared_ptr<const CachedRecipe>(new CachedRecipe(
              shared_, std::move(*parsed.recipe), family, recipeKey(recipeText, family))),
          {}};
}

ClipResult SynthCache::obtainFile(const std::filesystem::path& recipeFile) {
  const std::optional<ClipFamily> family = familyOfClip(recipeFile.stem().string());
  if (!family) {
    return {nullptr, eng::concat(eng::logPath(recipeFile), ": expected a name starting with ",
                                 familyPrefixList(), " (its family sets its loudness)")};
  }
  std::optional<std::string> text = eng::readWholeFile(recipeFile);
  if (!text)
    return {nullptr, eng::concat(eng::logPath(recipeFile), ": expected a readable recipe file")};
  return obtain(*text, eng::logPath(recipeFile), *family);
}

}  // namespace synth
