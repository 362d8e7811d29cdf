// SPDX-License-Identifier: GPL-3.0-or-later
// How much faster a start is that loads the example clips from the disk cache (already in the
// device's layout) than one that renders and converts them, measured side by side.

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "bench/median_timer.h"
#include "engine/audio/audio_system.h"
#include "sound/synth/clip_lookup.h"
#include "sound/synth/synth_cache.h"

namespace {
constexpr int kRounds = 9;

std::vector<std::string> exampleClipNames(const std::filesystem::path& assets) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(assets / synth::kAudioFolder)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  return names;
}

// Obtains every clip through a fresh cache (nothing in memory) on `cacheFolder`; returns how many
// it had to render.
int obtainAll(const std::filesystem::path& assets, const std::vector<std::string>& names,
              const std::filesystem::path& cacheFolder) {
  synth::SynthCache cache(cacheFolder);
  for (const std::string& name : names) {
    synth::ClipSource source = synth::resolveClip(assets, name, cache);
    if (!source.error.empty()) std::fprintf(stderr, "%s\n", source.error.c_str());
    if (source.recipe) source.recipe->deviceSamples(eng::AudioSystem::kRequestedFormat);
  }
  return cache.renderCount();
}
}  // namespace

int main() {
  const std::filesystem::path assets = PLOMET_SOURCE_ASSETS;
  const std::vector<std::string> names = exampleClipNames(assets);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("plomet_synth_bench_" + std::to_string(std::random_device{}()));
  std::error_code ignored;

  int renders = 0, rendersWhileLoading = 0;
  obtainAll(assets, names, folder);  // the first loading round finds the clips stored
  auto [loading, rendering] = bench::medianMicroseconds(
      kRounds, [&] { rendersWhileLoading += obtainAll(assets, names, folder); },
      [&] {
        std::filesystem::remove_all(folder, ignored);
        renders += obtainAll(assets, names, folder);
      });
  std::filesystem::remove_all(folder, ignored);

  std::printf("%zu example clips, median of %d rounds\n", names.size(), kRounds);
  std::printf("render and store: %9.2f ms (%d renders)\n", rendering / 1e3, renders);
  std::printf("load from disk:   %9.2f ms (%d renders)\n", loading / 1e3, rendersWhileLoading);
  std::printf("loading is %.1f times faster than rendering\n",
              loading > 0 ? rendering / loading : 0.0);
  return rendersWhileLoading == 0 ? 0 : 1;
}
