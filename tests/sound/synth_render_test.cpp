// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "sound/synth/mastering.h"
#include "sound/synth/recipe_parser.h"
#include "sound/synth/renderer.h"
#include "engine/files/atomic_file.h"

namespace synth {
namespace {

// Renders small recipes written as JSON, and the game's own example recipes, and measures the
// samples instead of comparing them with stored sound. Text goes through parseRecipe and
// renderRecipe, and the helpers reduce the result to a peak, a largest step or a frequency. From
// these the tests judge loudness, clean ends and loop seams, length, pitch and repeatability. A
// recipe that does not parse fails the test here, and an empty Recipe is returned so that the
// caller can go on.
Recipe parsed(const std::string& json) {
  RecipeResult result = parseRecipe(json, "test.json");
  EXPECT_TRUE(result.recipe.has_value()) << result.error;
  return result.recipe.value_or(Recipe{});
}

// Looks at both signs; an empty vector gives 0.
float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// The largest jump between neighbouring samples inside the clip (the seam excluded).
float largestStep(const std::vector<float>& samples) {
  float step = 0;
  // Starts at 1 because each sample is compared with the one before it; fewer than two samples
  // give 0.
  for (std::size_t i = 1; i < samples.size(); ++i)
    step = std::max(step, std::abs(samples[i] - samples[i - 1]));
  return step;
}

// Frequency estimated from upward zero crossings between two times in seconds.
float crossingHz(const std::vector<float>& samples, float from, float to) {
  // The window is not checked against the clip's length, so callers must keep `to` inside the
  // clip.
  auto first = static_cast<std::size_t>(from * kSampleRate);
  auto last = static_cast<std::size_t>(to * kSampleRate);
  int crossings = 0;
  // A pair counts when it goes from below zero to zero or above, so a wave that rises through zero
  // once per cycle counts once per cycle. A 440 Hz tone between 0.2 s and 0.8 s gives about 264
  // crossings, and 264 / 0.6 = 440.
  for (std::size_t i = first + 1; i < last; ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
  return crossings / (to - from);
}

std::vector<std::filesystem::path> exampleRecipes() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(PLOMET_SOURCE_ASSETS "/audio")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // A directory is listed in no promised order; sorting keeps the order of the checks the same on
  // each machine.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(SynthRenderTest, ExampleRecipesAreLevelAndJoinCleanly) {
  std::vector<std::filesystem::path> files = exampleRecipes();
  // Without this an empty folder would pass, since the loop would check nothing.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    RecipeResult result = parseRecipe(eng::readWholeFile(file).value_or(""), file.string());
    ASSERT_TRUE(result.recipe.has_value()) << result.error;
    eng::PcmBuffer pcm = renderRecipe(*result.recipe);
    // With at least two frames, front() and back() below exist and are different samples.
    ASSERT_GT(pcm.frameCount(), 1);
    EXPECT_EQ(pcm.sampleRate, kSampleRate);
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_NEAR(peakOf(pcm.samples), kPeakLevel, 1e-6f);

    if (!result.recipe->isLoop()) {
      EXPECT_LT(std::abs(pcm.samples.front()), 1e-4f);
      EXPECT_LT(std::abs(pcm.samples.back()), 1e-4f);
      continue;
    }
    const Sequence& sequence = *result.recipe->sequence;
    // Four beats at 120 bpm, for example, last 4 * 60 / 120 = 2 seconds. The 60.0 keeps the
    // division out of whole numbers.
    double seconds = sequence.bars * sequence.beatsPerBar * 60.0 / sequence.bpm;
    EXPECT_EQ(pcm.frameCount(), std::lround(seconds * kSampleRate));
    float seam = std::abs(pcm.samples.back() - pcm.samples.front());
    // When the loop restarts, the jump from the last sample to the first may be no larger than one
    // the clip already makes inside.
    EXPECT_LE(seam, largestStep(pcm.samples));
  }
}

// One sine note held over the end of a one-bar loop: its tail must continue at the start.
TEST(SynthRenderTest, LoopWrapsNoteTailsToTheStart) {
  // A step lasts 0.5 s here, so the note on the fourth step sounds from 1.5 s to the loop's end at
  // 2 s, and its 0.3 s release has to fall on the start.
  eng::PcmBuffer pcm = renderRecipe(parsed(R"({"sequence": {
    "bpm": 120, "beatsPerBar": 4, "stepsPerBeat": 1, "bars": 1, "loop": true,
    "tracks": [{"wave": "sine", "gate": 1, "envelope": {"sustain": 1, "release": 0.3},
                "pattern": "- - - A4"}]}})"));
  ASSERT_EQ(pcm.frameCount(), 2 * kSampleRate);
  // A sine at the peak level moves at most this far from one sample to the next.
  float sineStep = 2 * eng::kPi * 440.0f / kSampleRate * kPeakLevel;
  EXPECT_LE(std::abs(pcm.samples.back() - pcm.samples.front()), sineStep * 1.05f);
  // Both ends keep the note at full level: a loop is not faded.
  auto edge = static_cast<std::ptrdiff_t>(kEdgeFadeSeconds / 2 * kSampleRate);
  // The window is half of kEdgeFadeSeconds long, so a fade would still be under way in it and hold
  // the level down.
  EXPECT_GT(peakOf({pcm.samples.begin(), pcm.samples.begin() + edge}), 0.9f * kPeakLevel);
  EXPECT_GT(peakOf({pcm.samples.end() - edge, pcm.samples.end()}), 0.9f * kPeakLevel);
  // The first three steps are rests, so the tail is all that sounds here. In a window of 0.1 s one
  // crossing is worth 10 Hz, and the tolerance allows for two.
  EXPECT_NEAR(crossingHz(pcm.samples, 0.0f, 0.1f), 440.0f, 20.0f);
}

TEST(SynthRenderTest, OneShotLastsUntilItsLastReleaseEnds) {
  eng::PcmBuffer pcm = renderRecipe(parsed(R"({"voices": [
    {"duration": 0.1, "wave": "sine", "pitch": "A4"},
    {"start": 0.5, "duration": 0.1, "wave": "square", "pitch": "A4",
     "envelope": {"release": 0.2}}]})"));
  // The second voice ends last: start 0.5 + duration 0.1 + release 0.2 = 0.8 s.
  EXPECT_EQ(pcm.frameCount(), std::lround(0.8 * kSampleRate));
}

TEST(SynthRenderTest, PitchFollowsToneChordArpeggioAndSweep) {
  struct Case {
    const char* voice;
    float from, to;  // seconds
    float hz;
  };
  // At rate 2 an arpeggio note lasts 0.5 s, and the windows stay 0.05 s clear of the change. The
  // sweeps are measured around their middle: by default the pitch moves by equal ratios, so 200 to
  // 800 passes 200 * sqrt(4) = 400, while the linear curve passes (200 + 800) / 2 = 500. Twelve
  // semitones down from 400 end at 200 and pass 400 / sqrt(2), about 283.
  const Case cases[] = {
      {R"({"duration": 1, "wave": "sine", "pitch": "A4"})", 0.2f, 0.8f, 440},
      {R"({"duration": 1, "wave": "triangle", "pitch": 300})", 0.2f, 0.8f, 300},
      {R"({"duration": 1, "wave": "saw", "pitch": 300})", 0.2f, 0.8f, 300},
      {R"({"duration": 1, "wave": "sine", "arpeggio": {"notes": ["A4", "A5"], "rate": 2}})", 0.05f,
       0.45f, 440},
      {R"({"duration": 1, "wave": "sine", "arpeggio": {"notes": ["A4", "A5"], "rate": 2}})", 0.55f,
       0.95f, 880},
      {R"({"duration": 1, "wave": "sine", "pitch": 200, "sweep": {"to": 800}})", 0.45f, 0.55f, 400},
      {R"({"duration": 1, "wave": "sine", "pitch": 200, "sweep": {"to": 800, "curve": "linear"}})",
       0.45f, 0.55f, 500},
      {R"({"duration": 1, "wave": "sine", "pitch": 400, "sweep": {"semitones": -12}})", 0.45f,
       0.55f, 283},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voice);
    eng::PcmBuffer pcm = renderRecipe(parsed(std::string(R"({"voices": [)") + c.voice + "]}"));
    EXPECT_NEAR(crossingHz(pcm.samples, c.from, c.to), c.hz, c.hz * 0.05f);
  }
}

TEST(SynthRenderTest, SameRecipeGivesSameSamplesAndTheSeedChangesTheNoise) {
  const std::string noise =
      R"({"duration": 0.2, "wave": "noise"}, {"duration": 0.2, "wave": "noise", "pitch": 2000})";
  Recipe recipe = parsed(R"({"seed": 5, "voices": [)" + noise + "]}");
  Recipe reseeded = parsed(R"({"seed": 6, "voices": [)" + noise + "]}");
  // Two renders of one Recipe must agree sample for sample, so the noise may depend on the seed
  // but not on what was rendered before.
  EXPECT_EQ(renderRecipe(recipe).samples, renderRecipe(recipe).samples);
  EXPECT_NE(renderRecipe(recipe).samples, renderRecipe(reseeded).samples);
  for (const auto& file : exampleRecipes()) {
    Recipe example = parsed(eng::readWholeFile(file).value_or(""));
    EXPECT_EQ(renderRecipe(example).samples, renderRecipe(example).samples) << file;
  }
}

}  // namespace
}  // namespace synth
