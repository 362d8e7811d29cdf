// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the sound recipe reader (assets/audio/*.json, and a recording's stand-in): any text
// must parse without a crash or be refused with a reason; a short recipe that parses must also
// render to finite samples no louder than the mastering peak.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "sound/synth/mastering.h"
#include "sound/synth/recipe_parser.h"
#include "sound/synth/renderer.h"

namespace {
// Rendering is the slow part: only recipes this short are rendered, so the fuzzer keeps its pace.
constexpr double kRenderSeconds = 2.0;

double lastSecond(const synth::Recipe& recipe) {
  double end = 0;
  for (const synth::Voice& v : recipe.voices) {
    end = std::max(end, double(v.start) + v.duration + v.envelope.release);
  }
  if (recipe.sequence) end = std::max(end, recipe.sequence->stepCount() * recipe.sequence->stepSeconds() + 1.0);
  return end;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const synth::RecipeResult result = synth::parseRecipe(fuzz::text(data, size), "fuzz.json");
  if (!result.recipe) {
    if (result.error.empty()) std::abort();
    return 0;
  }
  if (lastSecond(*result.recipe) > kRenderSeconds) return 0;
  // Every family runs the same synthesis; they differ only in the level they are brought to.
  const eng::PcmBuffer pcm = synth::renderRecipe(*result.recipe, synth::ClipFamily::effect);
  const float ceiling = std::pow(10.0f, synth::kPeakCeilingDb / 20.0f);
  for (float s : pcm.samples) {
    if (!std::isfinite(s) || std::fabs(s) > ceiling * 1.001f) std::abort();
  }
  return 0;
}
