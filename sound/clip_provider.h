// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the engine the game's clips by name: a recording under assets/audio, or a recipe
// rendered by the synthesiser when first wanted (cached in the cache folder).

#include <filesystem>
#include <memory>

#include "engine/runtime/resources.h"

namespace eng {
class AudioSystem;
}

namespace synth {
class SynthCache;
}

/// A provider for Resources::setClipProvider; the cache and audio system must outlive it.
eng::Resources::ClipProvider makeClipProvider(std::filesystem::path assets, synth::SynthCache& cache,
                                              eng::AudioSystem& audio);
