// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/sound_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/wav_file.h"
#include "engine/runtime/resources.h"
#include "sound/clip_provider.h"
#include "sound/synth/clip_lookup.h"
#include "sound/synth/sound_sheet.h"
#include "tests/engine/scratch_folder.h"

namespace synth {
namespace {

// A small game whose clips keep every rule: effects and voices a little under their family's
// level, two tunes and a quiet looping hum.
const std::pair<const char*, const char*> kGoodClips[] = {
    {"se_chime",
     R"({"volume": 0.8, "voices": [{"duration": 0.2, "wave": "sine", "pitch": "E5"}]})"},
    {"se_pop",
     R"({"volume": 0.8, "voices": [{"duration": 0.1, "wave": "triangle", "pitch": "G5"}]})"},
    {"se_step",
     R"({"volume": 0.8, "voices": [{"duration": 0.3, "wave": "square", "pitch": "C5"}]})"},
    {"obj_boing",
     R"({"voices": [{"duration": 0.3, "wave": "sine", "pitch": "C5", "sweep": {"to": "C6"}}]})"},
    {"obj_hop", R"({"voices": [{"duration": 0.2, "wave": "triangle", "pitch": "A4"}]})"},
    {"obj_hum", R"({"volume": 0.3, "loop": true, "voices": [
       {"duration": 1, "wave": "triangle", "pitch": "A4", "envelope": {"decay": 0, "sustain": 1}},
       {"start": 1, "duration": 1, "wave": "triangle", "pitch": "E4", "envelope": {"decay": 0, "sustain": 1}}]})"},
    {"bgm_one", R"({"sequence": {"bpm": 120, "bars": 1, "loop": true,
       "tracks": [{"wave": "triangle", "pattern": "C5 E5 G5 E5 C5 E5 G5 E5"}]}})"},
    {"bgm_two", R"({"sequence": {"bpm": 120, "bars": 1, "loop": true,
       "tracks": [{"wave": "sine", "pattern": "A4 . C5 . E5 . C5 ."}]}})"},
};

// `seconds` of a sine at `hz` and `level` from its crest, plus `offset`, as a recording holds it.
std::vector<int16_t> recorded(float hz, float level, double seconds, float offset = 0) {
  // The length is rounded to whole samples: 0.3 s gives 13230. For bgm_cut, 2.0025 s at 100 Hz is
  // 200.25 periods, so the clip starts at the crest, 0.3, and ends close to zero. That leaves a
  // jump of about 0.3 at the join, where neighbouring samples inside differ by at most about
  // 0.004.
  std::vector<int16_t> samples;
  for (int f = 0; f < std::lround(seconds * 44100); ++f) {
    const double s = offset + level * std::cos(2 * std::numbers::pi * hz * f / 44100.0);
    // Clamping comes before scaling, so a level plus offset beyond full scale still fits into 16
    // bits.
    samples.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767)));
  }
  return samples;
}

// One row of the table below. A null recipe selects the sound, otherwise the sound stays empty and
// is not used; inProblem is a piece of the text that the reported problem must contain.
struct BrokenClip {
  const char* name;
  const char* recipe;          // a recipe, or null for the recording below
  std::vector<int16_t> sound;  // mono 44.1 kHz
  const char* inProblem;
};

class SoundRulesTest : public ::testing::Test {
 protected:
  void add(const std::string& name, const std::string& recipe) {
    std::ofstream(audio() / (name + ".json")) << recipe;
  }
  void addRecording(const std::string& name, const std::vector<int16_t>& samples) {
    // The format must agree with the 44100 Hz mono that recorded() produces, or the tone's pitch
    // and length would change.
    ASSERT_TRUE(eng::writeWavFile(audio() / (name + ".wav"), samples, {44100, 1}));
  }
  std::filesystem::path audio() const { return folder.path() / kAudioFolder; }

  // The clips as the game makes them: recordings decoded, recipes rendered at their family's level.
  std::vector<MeasuredClip> measured() {
    // Everything is built anew on each call, so clips added to or removed from the folder since
    // the last call are taken into account.
    eng::Resources resources(folder.path(), {});
    eng::AudioSystem system(/*noSound=*/true);
    SynthCache cache;
    resources.setClipProvider(makeClipProvider(folder.path(), cache, system));
    GameClips game = measureGameClips(resources);
    // A clip that fails to load is missing from the measured list and could break no rule, so it
    // has to be reported here.
    EXPECT_TRUE(game.unloaded.empty());
    return game.measured;
  }

  // Runs before each test on a folder of its own, so every test begins with just the good clips.
  void SetUp() override {
    std::filesystem::create_directories(audio());
    for (const auto& [name, recipe] : kGoodClips) add(name, recipe);
  }

  eng::test::ScratchFolder folder;
};

TEST_F(SoundRulesTest, AGameOfGoodClipsKeepsEveryRule) {
  const std::vector<MeasuredClip> clips = measured();
  // Without this check, a list with clips missing could pass simply because there was less to find
  // fault with.
  EXPECT_EQ(clips.size(), std::size(kGoodClips));
  for (const SoundProblem& problem : soundRuleProblems(clips))
    ADD_FAILURE() << problem.clip << ": " << problem.what;
}

// One clip that breaks one rule among the good ones: the check names it and the rule, and only it.
TEST_F(SoundRulesTest, EachBrokenRuleIsFoundInTheClipThatBreaksIt) {
  // The name matters as much as the sound, since its prefix sets the family a clip is judged in.
  // The faults are made large: se_whisper at volume 0.2 is trimmed by about 14 dB where the good
  // effects at 0.8 are trimmed by about 2 dB, which puts it some 12 dB under them.
  const BrokenClip broken[] = {
      {"se_blare", nullptr, recorded(1000, 1.0f, 0.3), "peak"},
      {"se_whisper",
       R"({"volume": 0.2, "voices": [{"duration": 0.2, "wave": "sine", "pitch": "E5"}]})",
       {},
       "from the median of the effects"},
      {"se_button",
       R"({"voices": [{"duration": 0.1, "wave": "sine", "pitch": "E6"}]})",
       {},
       "every press"},
      {"obj_squeak",
       R"({"voices": [{"duration": 0.3, "wave": "sine", "pitch": 5000}]})",
       {},
       "above 4 kHz"},
      {"obj_rumble",
       R"({"voices": [{"duration": 0.5, "wave": "sine", "pitch": 80}]})",
       {},
       "above 300 Hz"},
      {"obj_tilted", nullptr, recorded(800, 0.2f, 0.5, 0.02f), "offset (DC)"},
      {"bgm_cut", nullptr, recorded(100, 0.3f, 2.0025), "loop join"},
      {"bgm_once",
       R"({"sequence": {"bpm": 120, "bars": 1,
         "tracks": [{"wave": "sine", "pattern": "A4 . C5 . E5 . C5 ."}]}})",
       {},
       "no loop"},
      {"obj_long",
       R"({"voices": [{"duration": 1.8, "wave": "triangle", "pitch": "A4"}]})",
       {},
       "touch sound of"},
      {"obj_siren",
       R"({"loop": true, "voices": [{"duration": 0.5, "wave": "sine", "pitch": "A5"},
         {"start": 0.5, "duration": 0.5, "wave": "sine", "pitch": "D6"}]})",
       {},
       "below the music"},
      {"beep", nullptr, recorded(800, 0.2f, 0.3), "starts with none of"},
  };
  for (const BrokenClip& clip : broken) {
    SCOPED_TRACE(clip.name);
    if (clip.recipe)
      add(clip.name, clip.recipe);
    else
      addRecording(clip.name, clip.sound);
    bool found = false;
    for (const SoundProblem& problem : soundRuleProblems(measured())) {
      // This holds for every problem reported, so a broken clip that shifts a median far enough to
      // make a good clip fail is caught too.
      EXPECT_EQ(problem.clip, clip.name) << problem.what;
      // One matching problem is enough; the same clip may be reported for other rules as well.
      found = found || problem.what.find(clip.inProblem) != std::string::npos;
    }
    // If no problem is reported at all, the loop above never runs and this is the check that
    // fails.
    EXPECT_TRUE(found);
    // The clip has to go before the next one is added, or its problems would turn up under the
    // next clip's name. The extension follows the same null test that chose how the file was
    // written.
    std::filesystem::remove(audio() / (std::string(clip.name) + (clip.recipe ? ".json" : ".wav")));
  }
}

}  // namespace
}  // namespace synth
