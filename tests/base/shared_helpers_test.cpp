// SPDX-License-Identifier: GPL-3.0-or-later
// The static helpers: preference wrappers and switches, counters, shuffles, easing, angles,
// parsing and number formatting.

#include "base/angles.h"
#include "base/easing.h"
#include "base/parse.h"
#include "base/play_record.h"
#include "base/prefs.h"
#include "base/random_order.h"
#include "sound/sound_switches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/scratch_folder.h"

namespace {

// A run with a preference store of its own, saved in a scratch folder.
class PrefsTest : public ::testing::Test {
 protected:
  // The static helpers are handed no store, so the fixture hooks its own into the runtime before
  // each test body.
  PrefsTest() { runtime.preferences = &store; }
  // What a fresh start of the game would read back from the file.
  eng::PreferenceStore reloaded() const { return eng::PreferenceStore(folder / "prefs.json"); }

  // Declaration order matters: the store's path is built from the folder, and the runtime, which
  // points at the store, is destroyed first.
  eng::test::ScratchFolder folder;
  eng::PreferenceStore store{folder / "prefs.json"};
  eng::Runtime runtime;
};

TEST_F(PrefsTest, FreshStoreHasSoundAndMusicOnAndIsAFirstPlay) {
  EXPECT_EQ(SoundSwitches::effects(), SoundSwitches::kOn);
  EXPECT_EQ(SoundSwitches::music(), SoundSwitches::kOn);
  EXPECT_TRUE(SoundSwitches::isOn(SoundSwitches::effects()));
  EXPECT_TRUE(PlayRecord::isFirstPlay());
  PlayRecord::setFirstPlay();
  EXPECT_FALSE(PlayRecord::isFirstPlay());
  // Read through a second store, so a value held only in memory would fail here.
  EXPECT_EQ(reloaded().getInt("FIRSTPLAY", 0), 1);
}

TEST_F(PrefsTest, SwitchesAreStoredAtOnce) {
  SoundSwitches::setEffects(SoundSwitches::kOff);
  SoundSwitches::setMusic(SoundSwitches::kOff);
  // Off is stored as -1. The default of 0 given here would show up if the key had never reached
  // the file.
  EXPECT_EQ(reloaded().getInt("SE", 0), -1);
  EXPECT_EQ(reloaded().getInt("BGM", 0), -1);
  EXPECT_FALSE(SoundSwitches::isOn(SoundSwitches::music()));
}

// Keys are case-sensitive: "I" and "i" are separate entries. The unsaved setters run after the
// saving ones, so no later save can carry their values to the file before the check.
TEST_F(PrefsTest, SettersSaveAtOnceAndUnsavedSettersWaitForSave) {
  Prefs::setInt("I", 4);
  Prefs::setFloat("F", 2.5f);
  Prefs::setString("S", "text");
  Prefs::setIntUnsaved("i", 5);
  Prefs::setFloatUnsaved("f", 3.5f);
  Prefs::setStringUnsaved("s", "later");
  {
    eng::PreferenceStore file = reloaded();
    EXPECT_EQ(file.getInt("I", 0), 4);
    EXPECT_FLOAT_EQ(file.getFloat("F", 0), 2.5f);
    EXPECT_EQ(file.getString("S", ""), "text");
    EXPECT_FALSE(file.hasKey("i") || file.hasKey("f") || file.hasKey("s"));
  }
  // An unsaved value is readable through Prefs at once; only the file lags behind until save().
  EXPECT_EQ(Prefs::getInt("i", 0), 5);
  Prefs::save();
  eng::PreferenceStore file = reloaded();
  EXPECT_EQ(file.getInt("i", 0), 5);
  EXPECT_FLOAT_EQ(file.getFloat("f", 0), 3.5f);
  EXPECT_EQ(file.getString("s", ""), "later");
}

TEST_F(PrefsTest, MissingKeysReadAsTheDefault) {
  EXPECT_EQ(Prefs::getInt("none", 7), 7);
  EXPECT_FLOAT_EQ(Prefs::getFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(Prefs::getString("none", "x"), "x");
}

// nextSerialNumber returns the current number and stores the one after it: the first call gives 1
// and leaves 2 in the file. serialNumber only reads, so asking twice gives 2 both times.
TEST_F(PrefsTest, SerialNumberCountsOnAndIsSaved) {
  EXPECT_EQ(PlayRecord::nextSerialNumber(), 1);
  EXPECT_EQ(reloaded().getInt("APPUNIQUENO", 0), 2);
  EXPECT_EQ(PlayRecord::serialNumber(), 2);
  EXPECT_EQ(PlayRecord::serialNumber(), 2);
  EXPECT_EQ(PlayRecord::nextSerialNumber(), 2);
  EXPECT_EQ(PlayRecord::nextSerialNumber(), 3);
}

// This runtime has no preference store attached. Switching the effects off therefore leaves no
// trace, and the next read falls back to on.
TEST(PrefsWithoutStore, ReadsGiveTheDefaultAndWritesAreDropped) {
  eng::Runtime runtime;
  SoundSwitches::setEffects(SoundSwitches::kOff);
  EXPECT_EQ(SoundSwitches::effects(), SoundSwitches::kOn);
  EXPECT_EQ(Prefs::getString("k", "d"), "d");
}

TEST(SoundSwitches, ToggledSwitchesOnAndOff) {
  // Only 0 turns into -1; every other value here, even 1 or -7, goes to 0. Toggling twice thus
  // restores 0 but would not restore 1.
  const struct { int v, reversed; } cases[] = {{0, -1}, {-1, 0}, {1, 0}, {-7, 0}};
  for (const auto& c : cases) EXPECT_EQ(SoundSwitches::toggled(c.v), c.reversed) << c.v;
  EXPECT_EQ(SoundSwitches::toggled(SoundSwitches::toggled(0)), 0);
}

// At most one turn of 360 is added or taken away, so inputs far out stay out of range: 600 becomes
// 240, not -120. Both 180 and -180 are left as they are.
TEST(Angles, Wrap180CorrectsOnceEachWay) {
  const struct { float in, out; } cases[] = {{-200, 160}, {200, -160}, {600, 240}, {-600, -240},
                                             {180, 180},  {-180, -180}, {0, 0},    {-540, -180}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Angles::wrap180(c.in), c.out) << c.in;
}

TEST(Angles, DegreesOf) {
  // Angles run counterclockwise from the positive x axis, with negative results below it. The
  // vector's length plays no part: {1, 1} gives 45 without being normalised.
  const struct { eng::Vec2 v; float deg; } cases[] = {
      {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, -90}, {{1, 1}, 45}, {{-1, -1}, -135}};
  for (const auto& c : cases) EXPECT_NEAR(Angles::degreesOf(c.v), c.deg, 1e-3) << c.v.x << "," << c.v.y;
}

// Weight each easing gives at progress t, from 10 to 20 (so the result is 10 + 10 × weight).
TEST(Easing, WeightsInsideAndOutsideTheUnitRange) {
  // The curves are 3t² - 2t³, t² and 1 - (1 - t)². Progress itself is not clamped, only the
  // weight, to 0..1. So smooth at -0.5 gives 0.75 + 0.25 = 1, and at 2 gives 12 - 16 = -4, held at
  // 0, which puts the result back at the start value.
  const struct { float t, smooth, easeIn, easeOut; } cases[] = {
      {0, 0, 0, 0},           {1, 1, 1, 1},        {0.5f, 0.5f, 0.25f, 0.75f},
      {-0.5f, 1, 0.25f, 0},   {1.5f, 0, 1, 0.75f}, {2, 0, 1, 0},
      {0.25f, 0.15625f, 0.0625f, 0.4375f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Easing::smooth(10.0f, 20.0f, c.t), 10 + 10 * c.smooth) << c.t;
    EXPECT_FLOAT_EQ(Easing::easeIn(10.0f, 20.0f, c.t), 10 + 10 * c.easeIn) << c.t;
    EXPECT_FLOAT_EQ(Easing::easeOut(10.0f, 20.0f, c.t), 10 + 10 * c.easeOut) << c.t;
  }
}

TEST(Easing, VectorsEaseEachComponent) {
  // At 0.5 easeOut weighs 0.75, so y goes 10 - 20 x 0.75 = -5. easeIn below weighs 0.25, so its y
  // goes 8 - 8 x 0.25 = 6.
  const eng::Vec2 v2 = Easing::easeOut(eng::Vec2{0, 10}, eng::Vec2{4, -10}, 0.5f);
  EXPECT_FLOAT_EQ(v2.x, 3);
  EXPECT_FLOAT_EQ(v2.y, -5);
  const eng::Vec3 v3 = Easing::easeIn(eng::Vec3{0, 8, -4}, eng::Vec3{4, 0, 4}, 0.5f);
  EXPECT_FLOAT_EQ(v3.x, 1);
  EXPECT_FLOAT_EQ(v3.y, 6);
  EXPECT_FLOAT_EQ(v3.z, -2);
  const eng::Vec3 s = Easing::smooth(eng::Vec3{1, 2, 3}, eng::Vec3{5, 6, 7}, 2);
  EXPECT_EQ(s, (eng::Vec3{1, 2, 3}));
}

// Sorts its own copy and compares it with 0..n-1, so a missing, repeated or out-of-range number
// fails. n must not be negative, as it becomes the size of a vector; the -3 cases below check for
// an empty result instead.
bool isPermutation(std::vector<int> v, int n) {
  std::sort(v.begin(), v.end());
  std::vector<int> expected(static_cast<size_t>(n));
  std::iota(expected.begin(), expected.end(), 0);
  return v == expected;
}

TEST(RandomOrder, ArePermutationsOfTheWholeRange) {
  eng::Runtime runtime;
  for (int n : {0, 1, 2, 3, 10, 115}) {
    EXPECT_TRUE(isPermutation(RandomOrder::shuffled(n), n)) << n;
    EXPECT_TRUE(isPermutation(RandomOrder::swapped(n), n)) << n;
  }
  EXPECT_EQ(RandomOrder::shuffled(1), std::vector<int>{0});
  EXPECT_EQ(RandomOrder::swapped(1), std::vector<int>{0});
  EXPECT_TRUE(RandomOrder::shuffled(-3).empty());
  EXPECT_TRUE(RandomOrder::swapped(-3).empty());
}

// A fresh generator per call must not mean the same order every call.
TEST(RandomOrder, CallsGiveDifferentOrdersAndSeededRunsRepeat) {
  eng::Runtime runtime;
  // The fixed seed makes the run repeatable, so the inequality checks cannot fail by chance on
  // some runs only.
  runtime.random.seed(7);
  const std::vector<int> a = RandomOrder::shuffled(30), b = RandomOrder::shuffled(30);
  const std::vector<int> c = RandomOrder::swapped(30), d = RandomOrder::swapped(30);
  EXPECT_NE(a, b);
  EXPECT_NE(c, d);
  runtime.random.seed(7);
  // Reseeding replays the sequence from its start. These calls must come in the order in which a
  // and b were drawn, with nothing random in between.
  EXPECT_EQ(RandomOrder::shuffled(30), a);
  EXPECT_EQ(RandomOrder::shuffled(30), b);
}

TEST(RandomOrder, SignedRangeGivesBothSignsWithinTheRange) {
  eng::Runtime runtime;
  bool negative = false, positive = false;
  // Many draws, because a single one shows just one sign. The size is checked apart from the sign,
  // so values between -2 and 2 are ruled out as well.
  for (int i = 0; i < 200; ++i) {
    const float v = RandomOrder::signedRange(2, 3);
    EXPECT_GE(std::abs(v), 2);
    EXPECT_LE(std::abs(v), 3);
    (v < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Parse, NumberOrTakesOnlyWholeNumbers) {
  // The whole text must be a number, though surrounding white space and one sign are allowed.
  // 99999999999 is too big for an int and gives the default there, while the 64-bit form holds it.
  const struct { const char* text; int asInt; float asFloat; std::int64_t asLong; } cases[] = {
      {"12", 12, 12, 12},        {" 7\n", 7, 7, 7},     {"+3", 3, 3, 3},
      {"-4", -4, -4, -4},        {"1.5", -1, 1.5f, -1}, {"12abc", -1, -1, -1},
      {"", -1, -1, -1},          {"abc", -1, -1, -1},   {"+-2", -1, -1, -1},
      {"99999999999", -1, 99999999999.0f, 99999999999LL},
  };
  for (const auto& c : cases) {
    // The type of the default picks the overload, hence -1, -1.0f and std::int64_t{-1}. "1.5" is
    // thus 1.5 as a float but -1 for both integer forms.
    EXPECT_EQ(Parse::numberOr(c.text, -1), c.asInt) << c.text;
    EXPECT_FLOAT_EQ(Parse::numberOr(c.text, -1.0f), c.asFloat) << c.text;
    EXPECT_EQ(Parse::numberOr(c.text, std::int64_t{-1}), c.asLong) << c.text;
  }
}

}  // namespace
