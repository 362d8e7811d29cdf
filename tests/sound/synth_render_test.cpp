// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/sample_convert.h"
#include "engine/core/math.h"
#include "engine/files/atomic_file.h"
#include "sound/synth/band_energy.h"
#include "sound/synth/clip_figures.h"
#include "sound/synth/loudness.h"
#include "sound/synth/mastering.h"
#include "sound/synth/recipe_parser.h"
#include "sound/synth/renderer.h"

namespace synth {
namespace {

constexpr ClipFamily kFamily = ClipFamily::effect;
const float kCeiling = std::pow(10.0f, kPeakCeilingDb / 20.0f);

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

eng::PcmBuffer rendered(const std::string& json, ClipFamily family = kFamily) {
  return renderRecipe(parsed(json), family);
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

float loudnessOf(const eng::PcmBuffer& pcm) {
  return loudPartLoudness(pcm.samples, pcm.sampleRate);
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

struct Example {
  std::string name;
  Recipe recipe;
  ClipFamily family;
};

std::vector<Example> exampleRecipes() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(PLOMET_SOURCE_ASSETS "/audio")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Example> examples;
  for (const auto& file : files) {
    RecipeResult result = parseRecipe(eng::readWholeFile(file).value_or(""), file.string());
    const std::optional<ClipFamily> family = familyOfClip(file.stem().string());
    EXPECT_TRUE(result.recipe.has_value()) << result.error;
    EXPECT_TRUE(family.has_value()) << file;
    if (result.recipe && family)
      examples.push_back({file.stem().string(), std::move(*result.recipe), *family});
  }
  return examples;
}

TEST(SynthRenderTest, ExampleRecipesSitAtTheirFamilyLevelAndEndCleanly) {
  const std::vector<Example> examples = exampleRecipes();
  ASSERT_FALSE(examples.empty());
  for (const Example& example : examples) {
    SCOPED_TRACE(example.name);
    eng::PcmBuffer pcm = renderRecipe(example.recipe, example.family);
    ASSERT_GT(pcm.frameCount(), 1);
    EXPECT_EQ(pcm.sampleRate, kSampleRate);
    EXPECT_EQ(pcm.channels, 1);
    // At the family's level trimmed by the recipe's volume, unless the peaks held it lower.
    const float wanted =
        familyLevel(example.family).targetLoudness + 20 * std::log10(example.recipe.volume);
    const float peak = peakOf(pcm.samples);
    EXPECT_LE(peak, kCeiling * 1.0001f);
    if (peak < kCeiling * 0.999f)
      EXPECT_NEAR(loudnessOf(pcm), wanted, 0.05f);
    else
      EXPECT_LT(loudnessOf(pcm), wanted);

    if (!example.recipe.isLoop()) {
      EXPECT_LT(std::abs(pcm.samples.front()), 1e-4f);
      EXPECT_LT(std::abs(pcm.samples.back()), 1e-4f);
    } else if (const auto& sequence = example.recipe.sequence) {
      double seconds = sequence->bars * sequence->beatsPerBar * 60.0 / sequence->bpm;
      EXPECT_EQ(pcm.frameCount(), std::lround(seconds * kSampleRate));
    }
  }
}

// Every clip the game plays round and round, as the mixer gets it: the step where its end
// joins its start is one of its ordinary steps.
TEST(SynthRenderTest, EveryLoopJoinsWithinItsOwnSteps) {
  int loops = 0;
  for (const Example& example : exampleRecipes()) {
    if (!example.recipe.isLoop() && example.family != ClipFamily::music) continue;
    SCOPED_TRACE(example.name);
    ++loops;
    EXPECT_TRUE(example.recipe.isLoop()) << "music always loops";
    for (eng::SampleFormat device : {eng::SampleFormat{44100, 2}, eng::SampleFormat{48000, 2}}) {
      const std::vector<std::int16_t> samples =
          eng::toDeviceSamples(renderRecipe(example.recipe, example.family), device);
      const ClipFigures figures = measureClip(samples, device);
      EXPECT_LE(figures.joinStep, figures.usualStep) << device.sampleRate << " Hz";
    }
  }
  EXPECT_GE(loops, 10) << "the music, the sirens and the black hole's hum";
}

// One sine note held over the end of a one-bar loop: its tail must continue at the start.
TEST(SynthRenderTest, LoopWrapsNoteTailsToTheStart) {
  eng::PcmBuffer pcm = rendered(R"({"sequence": {
    "bpm": 120, "beatsPerBar": 4, "stepsPerBeat": 1, "bars": 1, "loop": true,
    "tracks": [{"wave": "sine", "gate": 1, "envelope": {"sustain": 1, "release": 0.3},
                "pattern": "- - - A4"}]}})");
  ASSERT_EQ(pcm.frameCount(), 2 * kSampleRate);
  // A sine at the clip's peak level moves at most this far from one sample to the next.
  const float level = peakOf(pcm.samples);
  float sineStep = 2 * eng::kPi * 440.0f / kSampleRate * level;
  EXPECT_LE(std::abs(pcm.samples.back() - pcm.samples.front()), sineStep * 1.05f);
  // Both ends keep the note at full level: a loop is not faded.
  auto edge = static_cast<std::ptrdiff_t>(kEdgeFadeSeconds / 2 * kSampleRate);
  EXPECT_GT(peakOf({pcm.samples.begin(), pcm.samples.begin() + edge}), 0.9f * level);
  EXPECT_GT(peakOf({pcm.samples.end() - edge, pcm.samples.end()}), 0.9f * level);
  EXPECT_NEAR(crossingHz(pcm.samples, 0.0f, 0.1f), 440.0f, 20.0f);
}

// A loop of voices lasts until its last held part ends; the release that follows sounds at the
// start, under the first voice's attack, so the tone changes there as it does inside.
TEST(SynthRenderTest, LoopOfVoicesEndsWhereItsLastToneIsReleased) {
  const std::string tones = R"("voices": [
    {"duration": 0.5, "wave": "sine", "pitch": "A4", "envelope": {"decay": 0, "sustain": 1, "release": 0.05}},
    {"start": 0.5, "duration": 0.5, "wave": "sine", "pitch": "E5",
     "envelope": {"decay": 0, "sustain": 1, "release": 0.05}}])";
  eng::PcmBuffer loop = rendered("{\"loop\": true, " + tones + "}");
  eng::PcmBuffer oneShot = rendered("{" + tones + "}");
  EXPECT_EQ(loop.frameCount(), kSampleRate);
  EXPECT_EQ(oneShot.frameCount(), std::lround(1.05 * kSampleRate));
  const float step = largestStep(loop.samples);
  EXPECT_LE(std::abs(loop.samples.back() - loop.samples.front()), step);
  // The first millisecond is the E5's tail at full level, not the A4's silent start.
  EXPECT_GT(peakOf({loop.samples.begin(), loop.samples.begin() + 44}), 0.5f * peakOf(loop.samples));
}

TEST(SynthRenderTest, OneShotLastsUntilItsLastReleaseEnds) {
  eng::PcmBuffer pcm = rendered(R"({"voices": [
    {"duration": 0.1, "wave": "sine", "pitch": "A4"},
    {"start": 0.5, "duration": 0.1, "wave": "square", "pitch": "A4",
     "envelope": {"release": 0.2}}]})");
  EXPECT_EQ(pcm.frameCount(), std::lround(0.8 * kSampleRate));
}

TEST(SynthRenderTest, FamilyLevelTrimAndPeakCeiling) {
  const std::string tone = R"("voices": [{"duration": 0.5, "wave": "triangle", "pitch": "A4"}])";
  const float effect = loudnessOf(rendered("{" + tone + "}"));
  EXPECT_NEAR(effect, familyLevel(ClipFamily::effect).targetLoudness, 0.05f);
  EXPECT_NEAR(loudnessOf(rendered("{" + tone + "}", ClipFamily::music)),
              familyLevel(ClipFamily::music).targetLoudness, 0.05f);
  // volume 0.5 is a trim of 6 dB below the family's level, whatever the voices' own volumes.
  EXPECT_NEAR(loudnessOf(rendered(R"({"volume": 0.5, )" + tone + "}")), effect - 6.02f, 0.05f);
  EXPECT_NEAR(
      loudnessOf(rendered(
          R"({"voices": [{"duration": 0.5, "wave": "triangle", "pitch": "A4", "volume": 0.1}]})")),
      effect, 0.05f);
  // A click, all peak and little loudness, stops at the ceiling instead of reaching the level.
  eng::PcmBuffer click = rendered(R"({"voices": [{"duration": 0.002, "wave": "sine", "pitch": 2000,
    "envelope": {"attack": 0, "release": 0}}, {"start": 0.5, "duration": 0.002, "wave": "sine", "pitch": 2000,
    "envelope": {"attack": 0, "release": 0}}]})");
  EXPECT_NEAR(peakOf(click.samples), kCeiling, 1e-4f);
  EXPECT_LT(loudnessOf(click), effect);
}

// Soft timbres: a square or saw as high as a child's squeak keeps its hiss out (a saw's octave
// is a harmonic too, so it goes one octave less high); the deep noise of a rumble glides instead
// of stepping (a held value clicks at every draw) and has no offset.
TEST(SynthRenderTest, SquareAndSawAreSoftAndNoiseGlidesWithoutOffset) {
  struct Case {
    const char* wave;
    const char* note;
    float hz;
  };
  for (const Case& c : {Case{"square", "C7", 2093}, Case{"saw", "C6", 1046.5f}}) {
    SCOPED_TRACE(c.wave);
    eng::PcmBuffer pcm = rendered(std::string(R"({"voices": [{"duration": 0.5, "wave": ")") +
                                  c.wave + R"(", "pitch": ")" + c.note + R"("}]})");
    EXPECT_LT(bandShares(pcm.samples, kSampleRate, 4000, 300).above, 0.02f);
    EXPECT_NEAR(crossingHz(pcm.samples, 0.1f, 0.4f), c.hz, c.hz * 0.02f);
  }
  eng::PcmBuffer rumble =
      rendered(R"({"seed": 5, "voices": [{"duration": 1.4, "wave": "noise", "pitch": 90,
    "envelope": {"attack": 0.15, "decay": 0.4, "sustain": 0.6, "release": 0.6}}]})");
  // A value glides to the next over 1/90 s: no step much above that slope at full scale (a held
  // value would jump by half the peak and more).
  EXPECT_LT(largestStep(rumble.samples),
            2.0f * peakOf(rumble.samples) * 90.0f / kSampleRate * 2.0f);
  double sum = 0;
  for (float s : rumble.samples) sum += s;
  EXPECT_LT(std::abs(sum / rumble.samples.size()), 0.001);
}

TEST(SynthRenderTest, PitchFollowsToneChordArpeggioAndSweep) {
  struct Case {
    const char* voice;
    float from, to;  // seconds
    float hz;
  };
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
    eng::PcmBuffer pcm = rendered(std::string(R"({"voices": [)") + c.voice + "]}");
    EXPECT_NEAR(crossingHz(pcm.samples, c.from, c.to), c.hz, c.hz * 0.05f);
  }
}

TEST(SynthRenderTest, SameRecipeGivesSameSamplesAndTheSeedChangesTheNoise) {
  const std::string noise =
      R"({"duration": 0.2, "wave": "noise"}, {"duration": 0.2, "wave": "noise", "pitch": 2000})";
  Recipe recipe = parsed(R"({"seed": 5, "voices": [)" + noise + "]}");
  Recipe reseeded = parsed(R"({"seed": 6, "voices": [)" + noise + "]}");
  EXPECT_EQ(renderRecipe(recipe, kFamily).samples, renderRecipe(recipe, kFamily).samples);
  EXPECT_NE(renderRecipe(recipe, kFamily).samples, renderRecipe(reseeded, kFamily).samples);
  for (const Example& example : exampleRecipes()) {
    EXPECT_EQ(renderRecipe(example.recipe, example.family).samples,
              renderRecipe(example.recipe, example.family).samples)
        << example.name;
  }
}

}  // namespace
}  // namespace synth
