// SPDX-License-Identifier: GPL-3.0-or-later
// The headless runner: malformed scripts are refused naming the step, a failed expectation
// makes the run fail, and the dump holds the state a scenario asserts on.

#include "engine/runtime/scenario_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/prefs/preference_store.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Feeds small JSON scripts to the scenario runner and checks the answer. The first half is a table
// of bad scripts that go only through validate, which needs no engine. The second half starts an
// engine on the demo scene for each test, often changes its state directly through runtime(), and
// then passes a script through run, which validates before it plays. Runs within one test share
// that engine, so frames, taps and preferences of an earlier script are still there for the next.
struct BadScript {
  const char* script;
  const char* mentions;
};

class ScenarioValidation : public ::testing::TestWithParam<BadScript> {};

// The script text must itself be valid JSON, since a syntax error would throw in json::parse
// before validate is reached. Matching only a fragment of the message leaves the rest of its
// wording free to change.
TEST_P(ScenarioValidation, RefusesNamingTheStep) {
  std::string error;
  EXPECT_FALSE(ScenarioRunner::validate(json::parse(GetParam().script), error));
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// Steps are counted from 0, so a bad second step is reported as "step 1". For "until", a missing,
// a negative and an enormous "within" are all refused, and "within" beside "expect" is an unknown
// key. The repeat limit in a pattern also applies to the upper bound, as in a{2,5000}.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScenarioValidation,
    ::testing::Values(BadScript{R"({"frames": 1})", "array"},
                      BadScript{R"([{"frames": 1}, {"jump": 3}])", "step 1"},
                      BadScript{R"([{"frames": -2}])", "step 0"},
                      BadScript{R"([{"tap": "A", "frames": 1}])", "one action"},
                      BadScript{R"([{"down": [1]}])", "[x, y]"},
                      BadScript{R"([{"down": [1, 2], "finger": 12}])", "finger"},
                      BadScript{R"([{"key": "menu"}])", "back"},
                      BadScript{R"([{"screenshot": "../escape.png"}])", "plain file name"},
                      BadScript{R"([{"expect": {"files": "/etc", "count": 1}}])", "inside the data folder"},
                      BadScript{R"([{"expect": {"files": "Save", "match": "("}}])", "regular expression"},
                      BadScript{R"([{"expect": {"files": "Save", "match": "a{8888888888888888888}"}}])", "repeat"},
                      BadScript{R"([{"expect": {"files": "Save", "match": "a{2,5000}"}}])", "repeat"},
                      BadScript{R"([{"expect": {"node": "A"}}])", "one of active"},
                      BadScript{R"([{"press": {"handler": "H", "args": 2}}])", "args"},
                      BadScript{R"([{"expect": {"weather": "fine"}}])", "expect one of"},
                      BadScript{R"([{"prefs": {}}])", "keys and values"},
                      BadScript{R"([{"expect": {"sound": 3}}])", "CLIP"},
                      BadScript{R"([{"prefs": {"SE": [1]}}])", "number or a string"},
                      BadScript{R"([{"until": {"scene": "demo"}}])", "within"},
                      BadScript{R"([{"until": {"scene": "demo"}, "within": -1}])", "within"},
                      BadScript{R"([{"until": {"scene": "demo"}, "within": 1e300}])", "within"},
                      BadScript{R"([{"until": {"node": "A"}, "within": 1}])", "one of active"},
                      BadScript{R"([{"expect": {"scene": "demo"}, "within": 1}])", "unknown key"}));

class ScenarioRun : public ::testing::Test {
 protected:
  // A failed assertion here makes GoogleTest skip the test body, so the tests can use the active
  // scene without checking that it loaded. No frame has been played when this returns.
  void SetUp() override {
    ASSERT_TRUE(engine_.start(test::headlessConfig(PLOMET_SOURCE_ASSETS, data_.path())));
    ASSERT_TRUE(engine_.loadFirstScene("demo"));
  }
  // Returns the runner's exit code, or -1 for a script that validate refuses, which is then never
  // played. A new runner is made for each call, while the engine carries on from where the last
  // call left it.
  int run(const char* script) {
    ScenarioRunner runner(engine_, {out_.path(), data_.path()});
    json j = json::parse(script);
    std::string error;
    if (!ScenarioRunner::validate(j, error)) return -1;
    return runner.run(j);
  }
  // Declared before the engine because members are destroyed in reverse order: the engine goes
  // first, while its data folder still exists.
  test::ScratchFolder data_, out_;
  Engine engine_;
};

TEST_F(ScenarioRun, ExpectationsDecideTheExitCode) {
  EXPECT_EQ(run(R"([{"frames": 1}, {"expect": {"scene": "demo"}}])"), ScenarioRunner::kPassed);
  EXPECT_EQ(run(R"([{"expect": {"scene": "s01_Title"}}])"), ScenarioRunner::kExpectationFailed);
  EXPECT_EQ(run(R"([{"expect": {"node": "NoSuchNode", "active": true}}])"), ScenarioRunner::kExpectationFailed);
  // A tap that finds no node counts as a failed expectation, although the step is not an "expect".
  EXPECT_EQ(run(R"([{"tap": "NoSuchNode"}])"), ScenarioRunner::kExpectationFailed);
  // This test stores no SE, and comparing it with 0 must fail rather than pass on a default of
  // zero.
  EXPECT_EQ(run(R"([{"expect": {"pref": "SE", "equals": 0}}])"), ScenarioRunner::kExpectationFailed);
  EXPECT_EQ(run(R"([{"frames": 2}, {"expect": {"sound": "se_button"}}])"), ScenarioRunner::kExpectationFailed);
}

// "until" plays only the frames the game needs, and fails once its time is up.
TEST_F(ScenarioRun, UntilWaitsAsLongAsTheGameTakesAndNoLonger) {
  Node* label = engine_.runtime().scenes.active()->findPath("Canvas/CountLabel");
  ASSERT_NE(label, nullptr);
  auto* owner = label->components().front().get();
  // Headless time runs at 60 frames a second, so 0.5 s comes to about 30 frames, far inside the 5
  // s allowed below. The margin of 2 covers rounding at either end.
  engine_.runtime().routines.delayedCall(owner, 0.5f, [label] { label->setActive(false); });
  const auto frameAt = [this] { return engine_.runtime().time.frameCount; };

  const auto start = frameAt();
  EXPECT_EQ(run(R"([{"until": {"node": "Canvas/CountLabel", "active": false}, "within": 5}])"),
            ScenarioRunner::kPassed);
  EXPECT_NEAR(static_cast<double>(frameAt() - start), 30, 2);

  // The condition already holds, so the step must pass without playing a single frame.
  const auto holding = frameAt();
  EXPECT_EQ(run(R"([{"until": {"scene": "demo"}, "within": 5}])"), ScenarioRunner::kPassed);
  EXPECT_EQ(frameAt(), holding);

  // A condition that never comes true uses up the whole limit and no more: 0.5 s is exactly 30
  // frames.
  const auto never = frameAt();
  EXPECT_EQ(run(R"([{"until": {"scene": "s01_Title"}, "within": 0.5}])"), ScenarioRunner::kExpectationFailed);
  EXPECT_EQ(frameAt() - never, 30);
}

// A scene loaded at the end of a frame has not started: "until" lets it run its first frame
// before the next step taps where its layout puts a button.
TEST_F(ScenarioRun, UntilJudgesAnArrivingSceneAfterItsFirstFrame) {
  Node* label = engine_.runtime().scenes.active()->findPath("Canvas/CountLabel");
  ASSERT_NE(label, nullptr);
  // With the old label switched off, only the label of the newly loaded scene can satisfy the
  // "until" below. The owner of the delayed call is therefore taken from the first root, not from
  // the label.
  label->setActive(false);
  auto* owner = engine_.runtime().scenes.active()->roots().front()->components().front().get();
  engine_.runtime().routines.delayedCall(owner, 0.2f, [this] { engine_.runtime().scenes.load("demo"); });

  EXPECT_EQ(run(R"([{"until": {"node": "Canvas/CountLabel", "active": true}, "within": 2}])"),
            ScenarioRunner::kPassed);
  // Looked up again because the earlier pointer belongs to the scene that was replaced.
  auto* fresh = engine_.runtime().scenes.active()->findPath("Canvas/CountLabel");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->getComponent<Text>()->text, "Taps: 0");
}

TEST_F(ScenarioRun, TapAndPressReachTheButton) {
  // The tap finds its node by wildcard and the press finds its button by handler name. Each adds
  // one to the count, hence "Taps: 2".
  EXPECT_EQ(run(R"([{"frames": 1}, {"tap": "Play*"}, {"press": {"handler": "Pressed"}},
                    {"expect": {"node": "Canvas/CountLabel", "text": "Taps: 2"}}])"),
            ScenarioRunner::kPassed);
  // Well-formed "args" that match no button fail the run, whereas a number in their place is
  // already refused by validate.
  EXPECT_EQ(run(R"([{"press": {"handler": "Pressed", "args": "7"}}])"), ScenarioRunner::kExpectationFailed);
}

TEST_F(ScenarioRun, PreferencesAndFilesAreChecked) {
  engine_.runtime().preferences->setInt("SE", -1);
  engine_.runtime().preferences->setString("FROMSCENENO", "s05_Game");
  std::filesystem::create_directories(data_.path() / "Save");
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // script looks for it.
  std::ofstream(data_.path() / "Save" / "PIC_V02_1.jpg") << "x";
  EXPECT_EQ(run(R"([{"expect": {"pref": "SE", "equals": -1}},
                    {"expect": {"pref": "FROMSCENENO", "equals": "s05_Game"}},
                    {"expect": {"files": "Save", "count": 1}},
                    {"expect": {"files": "Save", "match": "PIC_V02_.*\\.jpg"}}])"),
            ScenarioRunner::kPassed);
  EXPECT_EQ(run(R"([{"expect": {"files": "Save", "match": "THUMB.*"}}])"), ScenarioRunner::kExpectationFailed);
}

TEST_F(ScenarioRun, PreferencesCanBeSetAndAreSavedAtOnce) {
  // 0.5 has an exact binary form, so it can be compared for equality after being stored.
  EXPECT_EQ(run(R"([{"prefs": {"SE": -1, "VOL": 0.5, "FROMSCENENO": "s06_Book"}},
                    {"expect": {"pref": "SE", "equals": -1}},
                    {"expect": {"pref": "VOL", "equals": 0.5}},
                    {"expect": {"pref": "FROMSCENENO", "equals": "s06_Book"}}])"),
            ScenarioRunner::kPassed);
  // The script has no step for saving, so the "prefs" step itself must have written the changes.
  EXPECT_FALSE(engine_.runtime().preferences->hasUnsavedChanges());
}

TEST_F(ScenarioRun, DumpHoldsSceneNodesPreferencesAndFiles) {
  engine_.runtime().preferences->setFloat("volume", 0.5f);
  engine_.runFrame(0);
  ScenarioRunner runner(engine_, {out_.path(), data_.path()});
  json d = runner.dump();
  EXPECT_EQ(d["scene"], "demo");
  EXPECT_EQ(d["frame"], 1);
  EXPECT_EQ(d["preferences"]["volume"], 0.5);
  // Without this flag the loop would pass even if the label were missing from the dump.
  bool sawLabel = false;
  for (auto& n : d["nodes"]) {
    if (n["path"] == "Canvas/CountLabel") {
      sawLabel = true;
      EXPECT_EQ(n["text"], "Taps: 0");
      EXPECT_TRUE(n["active"].get<bool>());
    }
  }
  EXPECT_TRUE(sawLabel);
  EXPECT_TRUE(d["sounds"].is_array());
  EXPECT_TRUE(d["files"].is_array());
}


// Names on disk and in the scene are bytes; the dump is JSON text and must still write.
TEST_F(ScenarioRun, DumpEscapesNamesThatAreNotUtf8) {
  // The doubled backslashes stand for literal text: each byte outside valid UTF-8 appears in the
  // dump as a backslash, an x and two hex digits. Valid characters stay as they are.
  const struct {
    std::string onDisk;
    std::string inDump;
  } names[] = {
      {"\xff\xfe.jpg", "\\xff\\xfe.jpg"},
      {"PIC_\xe3\x81.jpg", "PIC_\\xe3\\x81.jpg"},          // cut-off character
      {"\xc0\xaf.jpg", "\\xc0\\xaf.jpg"},                  // overlong '/'
      {"\xed\xa0\x80.jpg", "\\xed\\xa0\\x80.jpg"},      // surrogate
      {"うちゅう.jpg", "うちゅう.jpg"},
  };
  std::filesystem::create_directories(data_.path() / "Save");
  for (const auto& n : names) std::ofstream(data_.path() / "Save" / n.onDisk) << "x";
  // The hex escape ends at L, which is not a hex digit, so exactly one invalid byte lands in the
  // name.
  engine_.runtime().scenes.active()->findPath("Canvas/CountLabel")->setName("Count\xffLabel");

  EXPECT_EQ(run(R"([{"frames": 1}, {"dump": "state.json"}])"), ScenarioRunner::kPassed);
  std::ifstream in(out_.path() / "state.json");
  // With exceptions off, a missing or broken file gives a discarded value, which fails the
  // is_object check instead of throwing.
  const json dump = json::parse(in, nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(dump.is_object());
  for (const auto& n : names) {
    EXPECT_NE(std::find(dump["files"].begin(), dump["files"].end(), "Save/" + n.inDump),
              dump["files"].end())
        << n.inDump;
  }
  bool sawNode = false;
  for (const auto& node : dump["nodes"]) sawNode |= node["path"] == "Canvas/Count\\xffLabel";
  EXPECT_TRUE(sawNode);
}

}  // namespace
}  // namespace eng
