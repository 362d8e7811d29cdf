// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hooks the game's own content into a started engine: clips from recordings or synthesised
// recipes (cached in the data folder), and the banner strip scenes are laid out above. The
// game and the tests that play real scenes use it.

#include "sound/synth/synth_cache.h"

namespace eng {
class Engine;
}

class GameContent {
 public:
  /// The engine must be started and outlive this object.
  explicit GameContent(eng::Engine& engine);

 private:
  synth::SynthCache synthCache_;
};
