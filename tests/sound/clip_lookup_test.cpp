// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/clip_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/scratch_folder.h"

namespace synth {
namespace {

constexpr const char* kRecipe =
    R"({"voices": [{"duration": 0.05, "wave": "sine", "pitch": "A5"}]})";

// Each test gets its own scratch folder and cache. Files go below the audio folder, while
// resolveClip is handed the folder above it.
class ClipLookupTest : public ::testing::Test {
 protected:
  // The folder is made here each time because a test may have removed it, and an ofstream in a
  // missing folder would fail without a word. The temporary stream closes at the end of the
  // statement, so the content is on disk before a lookup reads it.
  void addFile(const std::string& name, const std::string& content) {
    std::filesystem::create_directories(audio());
    std::ofstream(audio() / name) << content;
  }
  std::filesystem::path audio() const { return folder.path() / kAudioFolder; }

  eng::test::ScratchFolder folder;
  SynthCache cache;
};

TEST_F(ClipLookupTest, RecordingReplacesRecipe) {
  struct Case {
    std::vector<std::string> files;
    std::string recording;  // expected recording file, empty = rendered from the recipe
  };
  // A recording wins over a recipe, .wav wins over .ogg, and a recording of another name (se_b)
  // leaves se_a with its recipe.
  const Case cases[] = {
      {{"se_a.json"}, ""},
      {{"se_a.json", "se_a.wav"}, "se_a.wav"},
      {{"se_a.json", "se_a.ogg"}, "se_a.ogg"},
      {{"se_a.ogg", "se_a.wav"}, "se_a.wav"},
      {{"se_a.json", "se_b.wav"}, ""},
  };
  for (const Case& c : cases) {
    // Without this the files of earlier cases would stay: the .ogg case would still find se_a.wav
    // from the case before it and fail.
    std::filesystem::remove_all(audio());
    // The recordings hold just the four letters RIFF, so the lookup has to go by the file's
    // presence and not by decoding it.
    for (const std::string& file : c.files)
      addFile(file, file.ends_with(".json") ? kRecipe : "RIFF");
    SCOPED_TRACE(c.files.back());
    ClipSource source = resolveClip(folder.path(), "se_a", cache);
    EXPECT_TRUE(source.error.empty()) << source.error;
    if (c.recording.empty()) {
      EXPECT_TRUE(source.recording.empty());
      // Fatal, because the next line dereferences the recipe.
      ASSERT_TRUE(source.recipe);
      EXPECT_FALSE(source.recipe->deviceSamples({44100, 1}).empty());
    } else {
      EXPECT_EQ(source.recording, audio() / c.recording);
      EXPECT_FALSE(source.recipe);
    }
  }
}

TEST_F(ClipLookupTest, UnknownBadOrUnsafeNamesAreErrors) {
  // The voice lacks a pitch, so the file is found and then refused by the parser, whose message
  // must come through with the file's name.
  addFile("se_bad.json", R"({"voices": [{"duration": 0.1, "wave": "sine"}]})");
  addFile("se_a.json", kRecipe);
  addFile("beep.json", kRecipe);
  struct Case {
    std::string name;
    std::string inError;
  };
  // The first three names are well formed and fail on the file or its content. The others must be
  // refused for their characters alone: "se_a.json" is the name of a file that exists, yet the dot
  // rules it out.
  const Case cases[] = {
      {"se_missing", "se_missing: expected a recipe .json or .wav or .ogg"},
      {"se_bad", "se_bad.json: /voices/0: expected exactly one of pitch"},
      // Without a family a recipe has no level to be rendered at.
      {"beep", "beep.json: expected a name starting with se_, obj_ or bgm_"},
      {"", "expected only letters, digits"},
      {"../audio/se_a", "expected only letters, digits"},
      {"sub/se_a", "expected only letters, digits"},
      {"se_a.json", "expected only letters, digits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipSource source = resolveClip(folder.path(), c.name, cache);
    // A failed lookup gives neither a recipe nor a recording, so a caller can't pick up half a
    // result beside the error.
    EXPECT_FALSE(source.recipe);
    EXPECT_TRUE(source.recording.empty());
    EXPECT_NE(source.error.find(c.inError), std::string::npos) << source.error;
  }
}

}  // namespace
}  // namespace synth
