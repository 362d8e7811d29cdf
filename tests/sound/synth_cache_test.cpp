// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/synth_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/files/atomic_file.h"
#include "sound/synth/recipe_parser.h"
#include "sound/synth/renderer.h"
#include "tests/engine/scratch_folder.h"

namespace synth {
namespace {

// The seed fixes the noise voice, so separate renders of this text can be compared sample by
// sample.
constexpr const char* kRecipe = R"({"seed": 4, "voices": [
  {"duration": 0.05, "wave": "noise", "pitch": 3000},
  {"duration": 0.05, "wave": "square", "pitch": "C5", "sweep": {"to": "C6"}}]})";

constexpr eng::SampleFormat kDevice{44100, 2};
constexpr ClipFamily kFamily = ClipFamily::effect;

class SynthCacheTest : public ::testing::Test {
 protected:
  // The samples a start obtains through a fresh cache on the test folder.
  std::vector<std::int16_t> samplesOnStart(eng::SampleFormat format, int* renders = nullptr,
                                           std::string_view recipe = kRecipe) {
    // A new cache on the same folder stands for a restart of the game: only the files carry over,
    // and the render count covers this start alone.
    SynthCache cache(folder.path());
    ClipResult clip = cache.obtain(recipe, "clip.json", kFamily);
    EXPECT_TRUE(clip.recipe) << clip.error;
    if (!clip.recipe) return {};
    std::vector<std::int16_t> samples = clip.recipe->deviceSamples(format);
    // The count is read after deviceSamples, because obtaining a clip does not render it yet.
    if (renders) *renders = cache.renderCount();
    return samples;
  }

  // What the recipe renders to in `format`, past every cache.
  static std::vector<std::int16_t> freshlyRendered(eng::SampleFormat format) {
    const RecipeResult parsed = parseRecipe(kRecipe, "clip.json");
    EXPECT_TRUE(parsed.recipe) << parsed.error;
    return parsed.recipe ? eng::toDeviceSamples(renderRecipe(*parsed.recipe, kFamily), format) : std::vector<std::int16_t>{};
  }

  eng::test::ScratchFolder folder;
};

TEST_F(SynthCacheTest, StoredClipReadsBackAsTheRenderedDeviceSamples) {
  // Starting from -1 keeps a count that was never written from passing for 0 renders.
  int renders = -1;
  const std::vector<std::int16_t> rendered = samplesOnStart(kDevice, &renders);
  EXPECT_EQ(renders, 1);
  EXPECT_EQ(rendered, freshlyRendered(kDevice));

  // Only the finished clip is left in the folder, no temporary file.
  std::set<std::string> files = folder.names();
  // This one must stop the test, since the next line dereferences the first name.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::filesystem::path(*files.begin()).extension(), ".clip");

  EXPECT_EQ(samplesOnStart(kDevice, &renders), rendered);
  EXPECT_EQ(renders, 0);

  // Naming a recipe renders nothing; any edit of it is a new clip.
  SynthCache cache(folder.path());
  // The added space leaves the JSON's meaning alone and changes only its text, so the render that
  // follows shows that clips are told apart by the text itself.
  ClipResult edited = cache.obtain(std::string(kRecipe) + " ", "clip.json", kFamily);
  EXPECT_EQ(cache.renderCount(), 0);
  edited.recipe->deviceSamples(kDevice);
  EXPECT_EQ(cache.renderCount(), 1);
  // The same recipe rendered at another family's level is another clip too.
  ClipResult music = cache.obtain(kRecipe, "clip.json", ClipFamily::music);
  EXPECT_NE(music.recipe->deviceSamples(kDevice), rendered);
  EXPECT_EQ(cache.renderCount(), 2);
}

TEST_F(SynthCacheTest, AQuitWhileTheWorkerMakesAClipLeavesItWholeInTheFolder) {
  SynthCache cache(folder.path());
  // The cache lives outside the block below, so it outlasts the audio system and its render count
  // can still be read after the quit.
  ClipResult recipe = cache.obtain(kRecipe, "clip.json", kFamily);
  ASSERT_TRUE(recipe.recipe) << recipe.error;
  eng::SampleFormat format;
  {
    eng::AudioSystem audio(/*noSound=*/true);
    audio.makeClipsInBackground(/*inStep=*/false);
    // Copied out now, because the audio system is gone when the next start has to ask for the same
    // format.
    format = audio.format();
    // The lambda keeps its own copy of the recipe handle, so the worker does not depend on the
    // local result object.
    auto clip = audio.makeClip("clip", [made = recipe.recipe](eng::SampleFormat f) { return made->deviceSamples(f); });
    audio.betweenFrames();
  }  // the game quits as soon as the worker has the clip
  EXPECT_EQ(cache.renderCount(), 1);
  std::set<std::string> files = folder.names();
  ASSERT_EQ(files.size(), 1u) << "no temporary left beside the clip";
  int renders = -1;
  EXPECT_EQ(samplesOnStart(format, &renders).size(), freshlyRendered(format).size());
  EXPECT_EQ(renders, 0) << "the next start reads the stored clip";
}

TEST_F(SynthCacheTest, AnotherDeviceFormatMissesTheStoredClip) {
  samplesOnStart(kDevice);
  // The first differs from kDevice in rate alone, the second in channels alone and the third in
  // both, so neither part of the format can be ignored when a stored clip is looked up.
  const eng::SampleFormat others[] = {{48000, 2}, {44100, 1}, {22050, 6}};
  for (const eng::SampleFormat& other : others) {
    SCOPED_TRACE(std::to_string(other.sampleRate) + " Hz x " + std::to_string(other.channels));
    int renders = -1;
    const std::vector<std::int16_t> samples = samplesOnStart(other, &renders);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(samples, freshlyRendered(other));
    samplesOnStart(other, &renders);
    EXPECT_EQ(renders, 0) << "each format is stored apart";
  }
  int renders = -1;
  samplesOnStart(kDevice, &renders);
  EXPECT_EQ(renders, 0) << "the first format is still stored";
  // One file for kDevice and one for each of the three other formats.
  EXPECT_EQ(folder.names().size(), 4u);
}

TEST_F(SynthCacheTest, DamagedStoredClipIsRenderedAgainAndReplaced) {
  // Made by a cache without the test folder, so the expected samples do not come from any file
  // that gets damaged below.
  const std::vector<std::int16_t> expected = SynthCache().obtain(kRecipe, "clip.json", kFamily).recipe->deviceSamples(kDevice);
  struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
  };
  // The fixed offsets tie these cases to the stored layout: byte 24 is taken as the channels and
  // byte 32 as the count, so a change of layout means moving them. Flipping with 0x03 turns 2
  // channels into 1, a believable value that must still be refused.
  const Damage damages[] = {
      {"empty", [](std::string& bytes) { bytes.clear(); }},
      {"truncated", [](std::string& bytes) { bytes.resize(bytes.size() - 5); }},
      {"sample flipped", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x40; }},
      {"last sample flipped", [](std::string& bytes) { bytes[bytes.size() - 9] ^= 0x01; }},
      {"wrong magic", [](std::string& bytes) { bytes[0] = 'X'; }},
      {"channels changed", [](std::string& bytes) { bytes[24] ^= 0x03; }},
      {"count grown", [](std::string& bytes) { bytes[32] ^= 0x01; }},
      {"grown at the end", [](std::string& bytes) { bytes += "xx"; }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Puts a good file in place for this round: the first round renders it, later ones find the
    // replacement the round before left behind.
    samplesOnStart(kDevice);
    std::filesystem::path stored = folder / *folder.names().begin();
    std::string bytes = eng::readWholeFile(stored).value();
    damage.apply(bytes);
    // Binary mode keeps the bytes as they are, and truncating stops a shorter text from leaving
    // the old tail. The stream is a temporary, so the file is closed before the next start reads
    // it.
    std::ofstream(stored, std::ios::binary | std::ios::trunc) << bytes;

    int renders = -1;
    EXPECT_EQ(samplesOnStart(kDevice, &renders), expected);
    // One render shows that the damage was noticed; equal samples alone could also come from a
    // file read in spite of it.
    EXPECT_EQ(renders, 1);
    samplesOnStart(kDevice, &renders);
    EXPECT_EQ(renders, 0) << "the damaged file was replaced";
  }
}

TEST_F(SynthCacheTest, BadRecipeIsAnErrorAndStoresNothing) {
  SynthCache cache(folder.path());
  ClipResult clip = cache.obtain(R"({"voices": [{"duration": 0.1, "wave": "buzz"}]})", "bad.json", kFamily);
  EXPECT_FALSE(clip.recipe);
  // Searching backwards from position 0 can match only at the start, so the message must open with
  // the name given to obtain, followed by the path of the bad value inside the JSON.
  EXPECT_EQ(clip.error.rfind("bad.json: /voices/0/wave: expected one of", 0), 0u) << clip.error;
  EXPECT_TRUE(folder.names().empty());

  ClipResult missing = cache.obtainFile(folder.path() / "se_none.json");
  EXPECT_FALSE(missing.recipe);
  // Searched for anywhere in the message, so the folder's path may stand before the file name.
  EXPECT_NE(missing.error.find("se_none.json: expected a readable recipe file"), std::string::npos) << missing.error;
}

}  // namespace
}  // namespace synth
