// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/clip_provider.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "sound/synth/clip_lookup.h"

eng::Resources::ClipProvider makeClipProvider(std::filesystem::path assets, synth::SynthCache& cache,
                                              eng::AudioSystem& audio) {
  return [assets = std::move(assets), &cache, &audio](const std::string& name)
             -> std::shared_ptr<const eng::AudioClip> {
    synth::ClipSource source = synth::resolveClip(assets, name, cache);
    if (!source.error.empty()) {
      eng::logError(source.error);
      return nullptr;
    }
    if (!source.recording.empty()) return audio.loadClip(source.recording.string(), name);
    // Rendered or read from the cache when first wanted, so naming a clip in a scene costs
    // only the check of its recipe.
    return audio.makeClip(name, [recipe = source.recipe](eng::SampleFormat format) {
      return recipe->deviceSamples(format);
    });
  };
}
