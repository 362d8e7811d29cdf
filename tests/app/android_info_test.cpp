// SPDX-License-Identifier: GPL-3.0-or-later
// The static helpers: preference wrappers and switches, counters, shuffles, easing, angles,
// parsing and number formatting.

#include "app/android_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/scratch_folder.h"

namespace {

// A run with a preference store of its own, saved in a scratch folder.
class AndroidInfoPrefsTest : public ::testing::Test {
 protected:
  // The static helpers take no store argument; they reach this one through the runtime.
  AndroidInfoPrefsTest() { runtime.preferences = &store; }
  // What a fresh start of the game would read back from the file.
  eng::PreferenceStore reloaded() const { return eng::PreferenceStore(folder / "prefs.json"); }

  // Declaration order matters: the store's path is built from the folder, and reverse destruction
  // keeps the folder until the store is gone.
  eng::test::ScratchFolder folder;
  eng::PreferenceStore store{folder / "prefs.json"};
  eng::Runtime runtime;
};

TEST_F(AndroidInfoPrefsTest, FreshStoreHasSoundAndMusicOnAndIsAFirstPlay) {
  EXPECT_EQ(AndroidInfo::getSe(), AndroidInfo::kSwitchOn);
  EXPECT_EQ(AndroidInfo::getBgm(), AndroidInfo::kSwitchOn);
  EXPECT_TRUE(AndroidInfo::isOn(AndroidInfo::getSe()));
  EXPECT_TRUE(AndroidInfo::isFirstPlay());
  // The setter ends the first play: isFirstPlay turns false afterwards and the file holds 1.
  AndroidInfo::setFirstPlay();
  EXPECT_FALSE(AndroidInfo::isFirstPlay());
  EXPECT_EQ(reloaded().getInt("FIRSTPLAY", 0), 1);
}

TEST_F(AndroidInfoPrefsTest, SwitchesAreStoredAtOnce) {
  AndroidInfo::setSe(AndroidInfo::kSwitchOff);
  AndroidInfo::setBgm(AndroidInfo::kSwitchOff);
  // The default passed is 0, while a stored "off" is -1, so a key that never reached the file
  // would fail the check.
  EXPECT_EQ(reloaded().getInt("SE", 0), -1);
  EXPECT_EQ(reloaded().getInt("BGM", 0), -1);
  EXPECT_FALSE(AndroidInfo::isOn(AndroidInfo::getBgm()));
}

// Each setter is checked against a second store loaded from the file, which sees only what was
// really saved. The upper-case and lower-case keys differ only in case, so they must also stay
// separate entries.
TEST_F(AndroidInfoPrefsTest, SettersSaveAtOnceAndNoSaveSettersWaitForSetPPsave) {
  AndroidInfo::setPPint("I", 4);
  AndroidInfo::setPPfloat("F", 2.5f);
  AndroidInfo::setPPstring("S", "text");
  AndroidInfo::setPPintNoSave("i", 5);
  AndroidInfo::setPPfloatNoSave("f", 3.5f);
  AndroidInfo::setPPstringNoSave("s", "later");
  {
    eng::PreferenceStore file = reloaded();
    EXPECT_EQ(file.getInt("I", 0), 4);
    EXPECT_FLOAT_EQ(file.getFloat("F", 0), 2.5f);
    EXPECT_EQ(file.getString("S", ""), "text");
    EXPECT_FALSE(file.hasKey("i") || file.hasKey("f") || file.hasKey("s"));
  }
  // The unsaved value can already be read through the live store; only the file lags behind until
  // setPPsave.
  EXPECT_EQ(AndroidInfo::getPPint("i", 0), 5);
  AndroidInfo::setPPsave();
  eng::PreferenceStore file = reloaded();
  EXPECT_EQ(file.getInt("i", 0), 5);
  EXPECT_FLOAT_EQ(file.getFloat("f", 0), 3.5f);
  EXPECT_EQ(file.getString("s", ""), "later");
}

TEST_F(AndroidInfoPrefsTest, MissingKeysReadAsTheDefault) {
  EXPECT_EQ(AndroidInfo::getPPint("none", 7), 7);
  EXPECT_FLOAT_EQ(AndroidInfo::getPPfloat("none", 1.5f), 1.5f);
  EXPECT_EQ(AndroidInfo::getPPstring("none", "x"), "x");
}

// getAppUniqueNo returns the current number and stores the next one: the first call gives 1 and
// leaves 2 in the file. The NoCount variant only looks, so calling it twice gives 2 both times and
// the next counting call still returns 2.
TEST_F(AndroidInfoPrefsTest, AppUniqueNoCountsOnAndIsSaved) {
  EXPECT_EQ(AndroidInfo::getAppUniqueNo(), 1);
  EXPECT_EQ(reloaded().getInt("APPUNIQUENO", 0), 2);
  EXPECT_EQ(AndroidInfo::getAppUniqueNo_NoCount(), 2);
  EXPECT_EQ(AndroidInfo::getAppUniqueNo_NoCount(), 2);
  EXPECT_EQ(AndroidInfo::getAppUniqueNo(), 2);
  EXPECT_EQ(AndroidInfo::getAppUniqueNo(), 3);
}

TEST(AndroidInfoWithoutStore, ReadsGiveTheDefaultAndWritesAreDropped) {
  // This runtime gets no preference store, so the "off" written next has nowhere to go and the
  // read gives the default "on".
  eng::Runtime runtime;
  AndroidInfo::setSe(AndroidInfo::kSwitchOff);
  EXPECT_EQ(AndroidInfo::getSe(), AndroidInfo::kSwitchOn);
  EXPECT_EQ(AndroidInfo::getPPstring("k", "d"), "d");
}

TEST(AndroidInfoSwitches, ReverseValToggles) {
  // Only 0 turns into -1; the other values tried, 1 and -7 included, turn into 0. Reversing twice
  // therefore restores 0, but would not restore 1.
  const struct { int v, reversed; } cases[] = {{0, -1}, {-1, 0}, {1, 0}, {-7, 0}};
  for (const auto& c : cases) EXPECT_EQ(AndroidInfo::reverseVal(c.v), c.reversed) << c.v;
  EXPECT_EQ(AndroidInfo::reverseVal(AndroidInfo::reverseVal(0)), 0);
}

TEST(AndroidInfoAngles, Get180CorrectsOnceEachWay) {
  // At most one turn of 360 is added or taken away, so far-off angles stay outside the range: 600
  // becomes 240, not -120. Exactly 180 and -180 are left as they are.
  const struct { float in, out; } cases[] = {{-200, 160}, {200, -160}, {600, 240}, {-600, -240},
                                             {180, 180},  {-180, -180}, {0, 0},    {-540, -180}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(AndroidInfo::get180(c.in), c.out) << c.in;
}

TEST(AndroidInfoAngles, GetDegXY) {
  // Angles are in degrees, measured from the positive x axis towards positive y. The negative x
  // axis reads as 180, not -180. The tolerance allows for rounding in the conversion from radians.
  const struct { eng::Vec2 v; float deg; } cases[] = {
      {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, -90}, {{1, 1}, 45}, {{-1, -1}, -135}};
  for (const auto& c : cases) EXPECT_NEAR(AndroidInfo::getDegXY(c.v), c.deg, 1e-3) << c.v.x << "," << c.v.y;
}

// Weight each easing gives at progress t, from 10 to 20 (so the result is 10 + 10 × weight).
TEST(AndroidInfoEasing, WeightsInsideAndOutsideTheUnitRange) {
  // The rows fit 3t² - 2t³, t² and 1 - (1 - t)², with the resulting weight clamped to 0..1 rather
  // than t itself. That is why t = -0.5 gives a smooth weight of 0.75 + 0.25 = 1, and t = 2 gives
  // 12 - 16 = -4, clamped to 0.
  const struct { float t, smooth, easeIn, easeOut; } cases[] = {
      {0, 0, 0, 0},           {1, 1, 1, 1},        {0.5f, 0.5f, 0.25f, 0.75f},
      {-0.5f, 1, 0.25f, 0},   {1.5f, 0, 1, 0.75f}, {2, 0, 1, 0},
      {0.25f, 0.15625f, 0.0625f, 0.4375f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(AndroidInfo::myLerp1(10.0f, 20.0f, c.t), 10 + 10 * c.smooth) << c.t;
    EXPECT_FLOAT_EQ(AndroidInfo::myLerp2(10.0f, 20.0f, c.t), 10 + 10 * c.easeIn) << c.t;
    EXPECT_FLOAT_EQ(AndroidInfo::myLerp3(10.0f, 20.0f, c.t), 10 + 10 * c.easeOut) << c.t;
  }
}

TEST(AndroidInfoEasing, VectorsEaseEachComponent) {
  // At 0.5 the ease-out weight is 0.75, so x is 4 × 0.75 = 3 and y is 10 - 20 × 0.75 = -5.
  const eng::Vec2 v2 = AndroidInfo::myLerp3(eng::Vec2{0, 10}, eng::Vec2{4, -10}, 0.5f);
  EXPECT_FLOAT_EQ(v2.x, 3);
  EXPECT_FLOAT_EQ(v2.y, -5);
  // The ease-in weight here is 0.25: z goes from -4 by a quarter of 8 to -2.
  const eng::Vec3 v3 = AndroidInfo::myLerp2(eng::Vec3{0, 8, -4}, eng::Vec3{4, 0, 4}, 0.5f);
  EXPECT_FLOAT_EQ(v3.x, 1);
  EXPECT_FLOAT_EQ(v3.y, 6);
  EXPECT_FLOAT_EQ(v3.z, -2);
  // At t = 2 the smooth weight is clamped to 0, so the start vector comes back exactly.
  const eng::Vec3 s = AndroidInfo::myLerp1(eng::Vec3{1, 2, 3}, eng::Vec3{5, 6, 7}, 2);
  EXPECT_EQ(s, (eng::Vec3{1, 2, 3}));
}

// Takes the vector by value because it sorts it. Comparing with 0 to n - 1 catches gaps,
// duplicates and a wrong length at once. n must not be negative, since it is cast to an unsigned
// size.
bool isPermutation(std::vector<int> v, int n) {
  std::sort(v.begin(), v.end());
  std::vector<int> expected(static_cast<size_t>(n));
  std::iota(expected.begin(), expected.end(), 0);
  return v == expected;
}

TEST(AndroidInfoShuffles, ArePermutationsOfTheWholeRange) {
  eng::Runtime runtime;
  for (int n : {0, 1, 2, 3, 10, 115}) {
    EXPECT_TRUE(isPermutation(AndroidInfo::getRandomNums(n), n)) << n;
    EXPECT_TRUE(isPermutation(AndroidInfo::makeRandomInt(n), n)) << n;
  }
  EXPECT_EQ(AndroidInfo::getRandomNums(1), std::vector<int>{0});
  EXPECT_EQ(AndroidInfo::makeRandomInt(1), std::vector<int>{0});
  // Negative counts are checked apart from the loop because isPermutation cannot take them; they
  // must give an empty list.
  EXPECT_TRUE(AndroidInfo::getRandomNums(-3).empty());
  EXPECT_TRUE(AndroidInfo::makeRandomInt(-3).empty());
}

// A fresh generator per call must not mean the same order every call.
TEST(AndroidInfoShuffles, CallsGiveDifferentOrdersAndSeededRunsRepeat) {
  eng::Runtime runtime;
  // A fixed seed makes the comparisons below come out the same on every run.
  runtime.random.seed(7);
  const std::vector<int> a = AndroidInfo::getRandomNums(30), b = AndroidInfo::getRandomNums(30);
  const std::vector<int> c = AndroidInfo::makeRandomInt(30), d = AndroidInfo::makeRandomInt(30);
  EXPECT_NE(a, b);
  EXPECT_NE(c, d);
  // Seeding again restarts the sequence, so the same two calls must give a and then b, in that
  // order.
  runtime.random.seed(7);
  EXPECT_EQ(AndroidInfo::getRandomNums(30), a);
  EXPECT_EQ(AndroidInfo::getRandomNums(30), b);
}

TEST(AndroidInfoShuffles, PlusMinusRangeGivesBothSignsWithinTheRange) {
  eng::Runtime runtime;
  bool negative = false, positive = false;
  // The arguments bound the magnitude, so nothing between -2 and 2 may appear. If both signs are
  // equally likely, 200 draws all but rule out seeing only one of them.
  for (int i = 0; i < 200; ++i) {
    const float v = AndroidInfo::getPlusMinusRange(2, 3);
    EXPECT_GE(std::abs(v), 2);
    EXPECT_LE(std::abs(v), 3);
    (v < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(AndroidInfoParse, TryParseTakesOnlyWholeNumbers) {
  // The fallback -1 appears in no input, so it always marks a refused text. Surrounding white
  // space is accepted, trailing letters and double signs are not. The last number is too large for
  // int but fits the 64-bit overload.
  const struct { const char* text; int asInt; float asFloat; std::int64_t asLong; } cases[] = {
      {"12", 12, 12, 12},        {" 7\n", 7, 7, 7},     {"+3", 3, 3, 3},
      {"-4", -4, -4, -4},        {"1.5", -1, 1.5f, -1}, {"12abc", -1, -1, -1},
      {"", -1, -1, -1},          {"abc", -1, -1, -1},   {"+-2", -1, -1, -1},
      {"99999999999", -1, 99999999999.0f, 99999999999LL},
  };
  for (const auto& c : cases) {
    // The type of the fallback picks the overload, so the same text is read as int, float and
    // 64-bit integer in turn.
    EXPECT_EQ(AndroidInfo::tryParse(c.text, -1), c.asInt) << c.text;
    EXPECT_FLOAT_EQ(AndroidInfo::tryParse(c.text, -1.0f), c.asFloat) << c.text;
    EXPECT_EQ(AndroidInfo::tryParse(c.text, std::int64_t{-1}), c.asLong) << c.text;
  }
}

TEST(AndroidInfoArrays, InitAndCountBools) {
  std::vector<bool> flags{true, false, true};
  EXPECT_EQ(AndroidInfo::valueCountBool(flags, true), 2);
  // Overwrites the elements in place and keeps the length, so all three now count as false.
  AndroidInfo::initArrayBool(flags, false);
  EXPECT_EQ(AndroidInfo::valueCountBool(flags, false), 3);
  EXPECT_EQ(AndroidInfo::valueCountBool({}, true), 0);
}

TEST(AndroidInfoOutput, FixedDecimals) {
  EXPECT_EQ(AndroidInfo::f2(3.14159f), "3.14");
  // The two-value overload joins its numbers with a comma and a space, and the whole number 2 gets
  // its decimals too.
  EXPECT_EQ(AndroidInfo::f2(-0.5f, 2), "-0.50, 2.00");
  EXPECT_EQ(AndroidInfo::f2(eng::Vec2{1, 2}), "1.00, 2.00");
  // 0.125 is exact in binary, so the added zeros are pure padding and no rounding is involved.
  EXPECT_EQ(AndroidInfo::f5(0.125f), "0.12500");
}

}  // namespace
