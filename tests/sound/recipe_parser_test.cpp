// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/recipe_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "sound/synth/note_name.h"

namespace synth {
namespace {
using ::testing::HasSubstr;
using ::testing::StartsWith;

// One row of the table below: a recipe text with the place and the wording of the error it must
// cause. BadRecipeTest runs once for each row.
struct BadRecipe {
  std::string json;
  std::string path;      // JSON path the error must name
  std::string expected;  // what the error must say was expected
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadRecipe. Failures then show the recipe's JSON instead of the bytes of the struct.
void PrintTo(const BadRecipe& bad, std::ostream* out) { *out << bad.json; }

// A valid voice, used as filler where the mistake under test lies elsewhere in the recipe.
constexpr const char* kTone = R"({"duration": 0.1, "wave": "sine", "pitch": "A4"})";

// The text goes into the list as it is, so several voices can be passed with commas between them;
// the "organ" row passes three and expects the error at index 2.
std::string voices(const std::string& voice) { return R"({"voices": [)" + voice + "]}"; }
// Takes the fields without their braces, so a row can leave out a required field such as bpm.
std::string sequence(const std::string& body) { return R"({"sequence": {)" + body + "}}"; }
// One bar with the default beats and steps makes 8 steps, and a pattern's step count must divide
// that: "C4 - E4" has 3 and is refused.
std::string oneTrack(const std::string& track) {
  return sequence(R"("bpm": 120, "bars": 1, "tracks": [)" + track + "]");
}

class BadRecipeTest : public ::testing::TestWithParam<BadRecipe> {};

// The colon after the path makes the match exact: an error at /voices/0/pitch does not pass for a
// row that expects /voices/0.
TEST_P(BadRecipeTest, ErrorNamesFilePathAndExpectation) {
  RecipeResult result = parseRecipe(GetParam().json, "bad.json");
  ASSERT_FALSE(result.recipe.has_value());
  EXPECT_THAT(result.error, StartsWith("bad.json: " + GetParam().path + ": "));
  EXPECT_THAT(result.error, HasSubstr(GetParam().expected));
}

// Rows with an empty track list that expect an error at bpm, bars or loop also fix the order of
// the checks: an empty list is an error itself, so those fields must be checked before it. The
// length limits follow from the numbers: a voice from 119 s lasting 5 s ends at 124 s, past 120,
// and 256 bars at 20 bpm last 768 s even with a single beat to the bar. A sweep's "to" is refused
// for chords and tracks, which have to give semitones instead.
const BadRecipe kBadRecipes[] = {
    {"{", "/", "expected valid JSON"},
    {"[]", "/", "expected an object"},
    {"{}", "/", "expected voices, a sequence or both"},
    {voices(std::string(kTone) + "," + kTone +
            R"(, {"duration": 0.1, "wave": "organ", "pitch": "A4"})"),
     "/voices/2/wave", "expected one of sine, triangle, square, saw, noise"},
    {voices(R"({"wave": "sine", "pitch": "A4"})"), "/voices/0/duration", "expected a number"},
    {voices(R"({"duration": 0.1, "wave": "sine", "pitch": "A4", "volume": 1.5})"),
     "/voices/0/volume", "expected a number from 0 to 1"},
    {voices(R"({"duration": 0.1, "wave": "sine", "pitch": "A4", "envelope": {"atack": 0.1}})"),
     "/voices/0/envelope/atack", "unknown field; expected one of attack"},
    {voices(R"({"duration": 0.1, "wave": "sine", "pitch": "H4"})"), "/voices/0/pitch",
     "note name like C4"},
    {voices(R"({"duration": 0.1, "wave": "sine", "pitch": 30000})"), "/voices/0/pitch",
     "expected a frequency"},
    {voices(R"({"duration": 0.1, "wave": "sine", "pitch": "A4", "chord": ["A4"]})"), "/voices/0",
     "expected exactly one of pitch, chord, arpeggio"},
    {voices(R"({"duration": 0.1, "wave": "square"})"), "/voices/0",
     "expected exactly one of pitch, chord, arpeggio"},
    {voices(R"({"duration": 0.1, "wave": "sine", "chord": ["A4", "Q"]})"), "/voices/0/chord/1",
     "expected a frequency"},
    {voices(R"({"duration": 0.1, "wave": "sine", "arpeggio": {"notes": ["A4"]}})"),
     "/voices/0/arpeggio/rate", "expected a number"},
    {voices(R"({"duration": 0.1, "wave": "sine", "chord": ["A4", "E5"], "sweep": {"to": "A5"}})"),
     "/voices/0/sweep/to", "expected semitones"},
    {voices(R"({"duration": 0.1, "wave": "sine", "pitch": "A4",
                "sweep": {"semitones": 2, "curve": "cubic"}})"),
     "/voices/0/sweep/curve", "expected one of exp, linear"},
    {voices(R"({"duration": 0.1, "wave": "sine", "pitch": "A4", "sweep": {}})"), "/voices/0/sweep",
     "expected exactly one of to, semitones"},
    {voices(R"({"start": 119, "duration": 5, "wave": "sine", "pitch": "A4"})"), "/voices/0",
     "expected the voice to end within 120 s"},
    {R"({"seed": -1, "voices": [)" + std::string(kTone) + "]}", "/seed", "expected a whole number"},
    {R"({"voices": []})", "/voices", "expected a list of voices"},
    {R"({"generated_by": 7, "voices": [)" + std::string(kTone) + "]}", "/generated_by",
     "expected the name of the generator"},
    {R"({"generatedBy": "tools/x.py", "voices": [)" + std::string(kTone) + "]}", "/generatedBy",
     "unknown field; expected one of seed, volume, loop, voices, sequence, generated_by"},
    {R"({"volume": 0, "voices": [)" + std::string(kTone) + "]}", "/volume", "expected a number from 0.05 to 1"},
    {R"({"loop": 1, "voices": [)" + std::string(kTone) + "]}", "/loop", "expected true or false"},
    {R"({"loop": true, "sequence": {"bpm": 120, "bars": 1, "tracks": [{"wave": "sine", "pattern": "C4"}]}})",
     "/loop", "expected no loop beside a sequence"},
    {sequence(R"("bars": 1, "tracks": [])"), "/sequence/bpm", "expected a number"},
    {sequence(R"("bpm": 120, "bars": 1.5, "tracks": [])"), "/sequence/bars",
     "expected a whole number"},
    {sequence(R"("bpm": 120, "bars": 1, "loop": "yes", "tracks": [])"), "/sequence/loop",
     "expected true or false"},
    {sequence(R"("bpm": 120, "bars": 1, "tracks": [])"), "/sequence/tracks",
     "expected a list of tracks"},
    {sequence(R"("bpm": 20, "bars": 256, "tracks": [])"), "/sequence/bars",
     "expected the sequence to last at most 120 s"},
    {oneTrack(R"({"wave": "sine", "pattern": "C4 X4"})"), "/sequence/tracks/0/pattern",
     "step 2: expected a note name"},
    {oneTrack(R"({"wave": "sine", "pattern": ". C4"})"), "/sequence/tracks/0/pattern",
     "step 1: expected a note before '.'"},
    {oneTrack(R"({"wave": "sine", "pattern": "C4 - ."})"), "/sequence/tracks/0/pattern",
     "step 3: expected a note before '.'"},
    {oneTrack(R"({"wave": "sine", "pattern": "C4 - E4"})"), "/sequence/tracks/0/pattern",
     "expected a step count that divides the sequence's 8 steps, got 3"},
    {oneTrack(R"({"wave": "sine", "pattern": " | "})"), "/sequence/tracks/0/pattern",
     "expected at least one step"},
    {oneTrack(R"({"wave": "sine", "pattern": "C4", "sweep": {"to": "C5"}})"),
     "/sequence/tracks/0/sweep/to", "expected semitones"},
    {oneTrack(R"({"wave": "sine", "pattern": "C4", "gate": 0})"), "/sequence/tracks/0/gate",
     "expected a number"},
    {oneTrack(R"({"pattern": "C4"})"), "/sequence/tracks/0/wave", "expected one of sine"},
};

// Without a name generator the tests are numbered by row, so a row put in the middle shifts the
// numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Recipes, BadRecipeTest, ::testing::ValuesIn(kBadRecipes));

// One recipe that uses voices and a sequence together, so that a single parse covers both
// spellings of a pitch, both ways to give a sweep, and the pattern signs.
TEST(RecipeParserTest, ReadsPitchesSweepsAndPatterns) {
  RecipeResult result = parseRecipe(R"({
    "seed": 9,
    "voices": [
      {"start": 0.5, "duration": 0.2, "wave": "saw", "pitch": "A4",
       "sweep": {"to": 880, "curve": "linear"}, "envelope": {"release": 0.3}},
      {"duration": 0.2, "wave": "triangle", "arpeggio": {"notes": ["C4", 100], "rate": 8}},
      {"duration": 0.2, "wave": "noise"}
    ],
    "sequence": {"bpm": 90, "beatsPerBar": 3, "stepsPerBeat": 2, "bars": 2, "loop": true,
      "tracks": [{"wave": "square", "sweep": {"semitones": -12}, "pattern": "C4 . - E4 | . -"}]}
  })",
                                    "good.json");
  // Fatal, since the reference taken next needs a recipe to be there.
  ASSERT_TRUE(result.recipe.has_value()) << result.error;
  const Recipe& recipe = *result.recipe;
  EXPECT_EQ(recipe.seed, 9u);
  ASSERT_EQ(recipe.voices.size(), 3u);
  EXPECT_FLOAT_EQ(recipe.voices[0].start, 0.5f);
  // A sweep is held as a ratio to the starting pitch, whichever way it was written: from A4 at 440
  // Hz to 880 Hz is 880 / 440 = 2.
  EXPECT_FLOAT_EQ(recipe.voices[0].sweep.ratio, 2.0f);
  EXPECT_EQ(recipe.voices[0].sweep.curve, SweepCurve::linear);
  EXPECT_FLOAT_EQ(recipe.voices[0].envelope.release, 0.3f);
  // The recipe gives only the release, so the attack must keep the default; comparing with a fresh
  // Envelope lets that default change without touching this test.
  EXPECT_FLOAT_EQ(recipe.voices[0].envelope.attack, Envelope{}.attack);
  EXPECT_EQ(recipe.voices[1].pitches.size(), 2u);
  // Names and plain frequencies in Hz may stand side by side in one list.
  EXPECT_FLOAT_EQ(recipe.voices[1].pitches[1], 100.0f);
  EXPECT_FLOAT_EQ(recipe.voices[1].arpeggioRate, 8.0f);
  // Noise is valid without a pitch, whereas the square voice without one in the table above is an
  // error.
  EXPECT_TRUE(recipe.voices[2].pitches.empty());

  // The loop comes from the sequence's own field here; a top-level loop beside a sequence is
  // refused.
  ASSERT_TRUE(recipe.isLoop());
  // 2 bars of 3 beats with 2 steps each: 2 * 3 * 2 = 12.
  EXPECT_EQ(recipe.sequence->stepCount(), 12);
  const Track& track = recipe.sequence->tracks[0];
  // 12 semitones down is an octave: 2^(-12/12) = 0.5.
  EXPECT_FLOAT_EQ(track.sweep.ratio, 0.5f);
  EXPECT_EQ(track.patternSteps, 6);  // "|" counts for nothing
  ASSERT_EQ(track.notes.size(), 2u);
  // The steps are C4 . - E4 . - from 0 to 5. A '.' holds the note before it one step longer and a
  // '-' is a rest, so C4 covers steps 0 and 1, and E4 covers 3 and 4.
  EXPECT_EQ(track.notes[0].step, 0);
  EXPECT_EQ(track.notes[0].length, 2);
  EXPECT_EQ(track.notes[1].step, 3);
  EXPECT_EQ(track.notes[1].length, 2);
}

// The marker is accepted and has no effect on the voices. It still has to be a string under
// exactly this key, as the rows with 7 and with generatedBy show.
TEST(RecipeParserTest, SkipsTheGeneratorMarker) {
  const std::string marked =
      R"({"generated_by": "tools/make_space_objects.py", "voices": [)" + std::string(kTone) + "]}";
  RecipeResult result = parseRecipe(marked, "generated.json");
  ASSERT_TRUE(result.recipe.has_value()) << result.error;
  EXPECT_EQ(result.recipe->voices.size(), 1u);
}

// Names follow equal temperament from A4 = 440 Hz: C4 lies nine semitones lower, 440 * 2^(-9/12) =
// 261.626.
TEST(NoteNameTest, FrequenciesOfNames) {
  struct Case {
    const char* name;
    float hz;
  };
  // A#4 and Bb4 are two spellings of one pitch and must give the same frequency. C0 and B9 are the
  // ends of the one-digit octaves.
  for (Case c : {Case{"A4", 440.0f}, Case{"C4", 261.626f}, Case{"A#4", 466.164f},
                 Case{"Bb4", 466.164f}, Case{"C0", 16.352f}, Case{"B9", 15804.3f}}) {
    std::optional<float> hz = noteFrequency(c.name);
    ASSERT_TRUE(hz.has_value()) << c.name;
    // The tolerance grows with the frequency, 0.044 Hz at A4 and about 1.6 Hz at B9, because a
    // fixed one would be too loose for C0 or too tight for B9. Neighbouring notes are some 6 %
    // apart, so a wrong semitone can't slip through.
    EXPECT_NEAR(*hz, c.hz, c.hz * 1e-4f) << c.name;
  }
  // A name is one capital letter, at most one # or b, and one octave digit, with nothing around
  // it. Each of these breaks one part of that, "A10" by its second digit.
  for (const char* bad : {"", "H4", "A", "a4", "A10", "C#", "A4 ", " A4", "A#b4", "Ax4"}) {
    EXPECT_FALSE(noteFrequency(bad).has_value()) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace synth
