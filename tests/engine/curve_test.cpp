// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/anim/curve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {
namespace {

// Checks curve evaluation and the reading of curves from JSON. The value cases pass keyframes
// through curveOf, which reports a failed build as a test failure but still hands back a default
// curve, so the evaluation after it has something to run on. The JSON tests call Curve::fromJson
// directly and look either at the keys it read or at the start of the error text. Both
// parameterised suites take their test names from the first field of each case.
Curve curveOf(std::vector<Keyframe> keys) {
  std::string error;
  std::optional<Curve> curve = Curve::fromKeys(std::move(keys), error);
  EXPECT_TRUE(curve) << error;
  return curve.value_or(Curve{});
}

struct ValueCase {
  std::string name;
  std::vector<Keyframe> keys;
  float time;
  float expected;
};

class CurveValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(CurveValueTest, Evaluates) {
  const ValueCase& c = GetParam();
  EXPECT_NEAR(curveOf(c.keys).evaluate(c.time), c.expected, 1e-5f);
}

const std::vector<Keyframe> kLine{{1, 3, 2, 2}, {4, 9, 2, 2}};  // y = 3 + 2 (t - 1)
const std::vector<Keyframe> kEase{{0, 0, 0, 0}, {1, 1, 0, 0}};
const std::vector<Keyframe> kHill{{0, 0, 0, 0}, {1, 1, 0, 0}, {3, 0, 0, 0}};
// The fields are time, value, in tangent and out tangent. Both values are 0 here, so only the out
// tangent of 2 moves the middle: at t = 0.5 its cubic weight is 0.5 * 0.5^2 = 0.125, which gives
// 0.25.
const std::vector<Keyframe> kKick{{0, 0, 0, 2}, {1, 0, 0, 0}};
const std::vector<Keyframe> kSingle{{3, 7, 5, 5}};

INSTANTIATE_TEST_SUITE_P(
    Keys, CurveValueTest,
    testing::Values(
        // Slope tangents over a three-unit segment must reproduce the straight line.
        ValueCase{"LineAtStart", kLine, 1, 3}, ValueCase{"LineQuarter", kLine, 1.75f, 4.5f},
        ValueCase{"LineMiddle", kLine, 2.5f, 6}, ValueCase{"LineNearEnd", kLine, 3.9f, 8.8f},
        // Flat tangents ease in and out, mirror-symmetric about the middle.
        ValueCase{"EaseQuarter", kEase, 0.25f, 0.15625f},
        ValueCase{"EaseMiddle", kEase, 0.5f, 0.5f},
        ValueCase{"EaseThreeQuarters", kEase, 0.75f, 0.84375f},
        ValueCase{"HillAtMiddleKey", kHill, 1, 1},
        ValueCase{"HillSecondSegmentMiddle", kHill, 2, 0.5f},
        ValueCase{"HillSecondSegmentQuarter", kHill, 1.5f, 0.84375f},
        ValueCase{"OutTangentLiftsSegment", kKick, 0.5f, 0.25f},
        ValueCase{"ClampedBeforeFirstKey", kHill, -4, 0},
        ValueCase{"ClampedAfterLastKey", kLine, 100, 9},
        ValueCase{"SingleKeyBefore", kSingle, -10, 7}, ValueCase{"SingleKeyAfter", kSingle, 10, 7},
        ValueCase{"NoKeys", {}, 0.5f, 0}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST(CurveTest, ConstantReadsItsValueEverywhere) {
  for (float t : {-1.0f, 0.0f, 0.5f, 9.0f}) EXPECT_EQ(Curve::constant(0.25f)(t), 0.25f);
}

TEST(CurveJsonTest, ReadsKeysWithAndWithoutTangents) {
  std::string error;
  auto curve =
      Curve::fromJson(nlohmann::json::parse(R"({"keys": [[0, 1], [0.5, 2, 3, 4]]})"), error);
  ASSERT_TRUE(curve) << error;
  // A two-number key gets zero tangents; in a four-number key the third number is the in tangent
  // and the fourth the out tangent.
  EXPECT_EQ(curve->keys(), (std::vector<Keyframe>{{0, 1, 0, 0}, {0.5f, 2, 3, 4}}));
  // An empty key list is valid and differs from a missing "keys" field, which the error cases
  // expect to be refused.
  EXPECT_TRUE(Curve::fromJson(nlohmann::json::parse(R"({"keys": []})"), error));
}

struct JsonErrorCase {
  std::string name;
  std::string json;
  std::string error;
};

class CurveJsonErrorTest : public testing::TestWithParam<JsonErrorCase> {};

TEST_P(CurveJsonErrorTest, NamesThePlace) {
  std::string error;
  EXPECT_FALSE(Curve::fromJson(nlohmann::json::parse(GetParam().json), error));
  // Only the start of the message is compared, so a case can pin down just the place, such as
  // "keys[1]:", and leave the wording after it free.
  EXPECT_EQ(error.substr(0, GetParam().error.size()), GetParam().error) << error;
}

// Key times must rise strictly: SameTime repeats time 1 and the error names the later key, index
// 2. A key has two or four numbers, so three are refused.
INSTANTIATE_TEST_SUITE_P(
    Errors, CurveJsonErrorTest,
    testing::Values(JsonErrorCase{"NotAnObject", "[[0, 1]]", "expected an object"},
                    JsonErrorCase{"NoKeys", "{}", "expected an object"},
                    JsonErrorCase{"UnknownField", R"({"keys": [], "wrap": 1})", "wrap:"},
                    JsonErrorCase{"KeysNotAList", R"({"keys": 3})", "keys:"},
                    JsonErrorCase{"OneTangentOnly", R"({"keys": [[0, 1], [1, 2, 3]]})", "keys[1]:"},
                    JsonErrorCase{"TextValue", R"({"keys": [[0, "1"]]})", "keys[0]:"},
                    JsonErrorCase{"SameTime", R"({"keys": [[0, 1], [1, 2], [1, 3]]})",
                                  "keys[2]: time 1 must be after 1"},
                    JsonErrorCase{"Backwards", R"({"keys": [[0, 1], [-1, 2]]})", "keys[1]:"}),
    [](const testing::TestParamInfo<JsonErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace eng
