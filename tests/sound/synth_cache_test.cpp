// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/synth_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/files/atomic_file.h"
#include "tests/engine/scratch_folder.h"

namespace synth {
namespace {

constexpr const char* kRecipe = R"({"seed": 4, "voices": [
  {"duration": 0.05, "wave": "noise", "pitch": 3000},
  {"duration": 0.05, "wave": "square", "pitch": "C5", "sweep": {"to": "C6"}}]})";

class SynthCacheTest : public ::testing::Test {
 protected:
  eng::test::ScratchFolder folder;
};

TEST_F(SynthCacheTest, RendersOnceInMemoryAndOnceOnDisk) {
  SynthCache first(folder.path());
  ClipResult rendered = first.obtain(kRecipe, "clip.json");
  ASSERT_TRUE(rendered.pcm) << rendered.error;
  EXPECT_EQ(first.obtain(kRecipe, "clip.json").pcm, rendered.pcm);
  EXPECT_EQ(first.renderCount(), 1);

  // Only the finished clip is left in the folder, no temporary file.
  std::set<std::string> files = folder.names();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::filesystem::path(*files.begin()).extension(), ".clip");

  SynthCache nextStart(folder.path());
  ClipResult loaded = nextStart.obtain(kRecipe, "clip.json");
  ASSERT_TRUE(loaded.pcm) << loaded.error;
  EXPECT_EQ(nextStart.renderCount(), 0);
  EXPECT_EQ(loaded.pcm->samples, rendered.pcm->samples);
  EXPECT_EQ(loaded.pcm->sampleRate, rendered.pcm->sampleRate);

  // Any edit of the recipe is a new clip.
  EXPECT_TRUE(nextStart.obtain(std::string(kRecipe) + " ", "clip.json").pcm);
  EXPECT_EQ(nextStart.renderCount(), 1);
}

TEST_F(SynthCacheTest, DamagedStoredClipIsRenderedAgainAndReplaced) {
  const std::vector<float> expected = SynthCache().obtain(kRecipe, "clip.json").pcm->samples;
  struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
  };
  const Damage damages[] = {
      {"empty", [](std::string& bytes) { bytes.clear(); }},
      {"truncated", [](std::string& bytes) { bytes.resize(bytes.size() - 5); }},
      {"sample flipped", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x40; }},
      {"wrong magic", [](std::string& bytes) { bytes[0] = 'X'; }},
      {"count grown", [](std::string& bytes) { bytes[32] ^= 0x01; }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    SynthCache(folder.path()).obtain(kRecipe, "clip.json");
    std::filesystem::path stored = folder / *folder.names().begin();
    std::string bytes = eng::readWholeFile(stored).value();
    damage.apply(bytes);
    std::ofstream(stored, std::ios::binary | std::ios::trunc) << bytes;

    SynthCache afterDamage(folder.path());
    ClipResult clip = afterDamage.obtain(kRecipe, "clip.json");
    ASSERT_TRUE(clip.pcm);
    EXPECT_EQ(afterDamage.renderCount(), 1);
    EXPECT_EQ(clip.pcm->samples, expected);

    SynthCache repaired(folder.path());
    repaired.obtain(kRecipe, "clip.json");
    EXPECT_EQ(repaired.renderCount(), 0);
  }
}

TEST_F(SynthCacheTest, BadRecipeIsAnErrorAndStoresNothing) {
  SynthCache cache(folder.path());
  ClipResult clip = cache.obtain(R"({"voices": [{"duration": 0.1, "wave": "buzz"}]})", "bad.json");
  EXPECT_FALSE(clip.pcm);
  EXPECT_EQ(clip.error.rfind("bad.json: /voices/0/wave: expected one of", 0), 0u) << clip.error;
  EXPECT_TRUE(folder.names().empty());

  ClipResult missing = cache.obtainFile(folder.path() / "none.json");
  EXPECT_FALSE(missing.pcm);
  EXPECT_NE(missing.error.find("none.json"), std::string::npos);
}

}  // namespace
}  // namespace synth
