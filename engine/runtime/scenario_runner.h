// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a JSON script of touches, keys, waits, expectations, screenshots and state dumps
// against the running game, headless, one fixed frame at a time. Steps:
//   {"frames": N}  {"seconds": S}
//   {"down"|"move"|"up": [x, y], "finger": 0}           screen pixels, origin bottom left
//   {"tap": "NAME"}  press and release at the first active node whose name or path suffix
//                    matches (* wildcards)
//   {"press": {"handler": "H", "args": "A"}}             tap the active button sending H (A)
//   {"key": K}       back, home, enter, space, backspace, left, right, up, down, 0..9
//   {"wheel": N, "at": [x, y]}  N notches (positive away from the user) with the mouse
//                    pointer at the point (default: where it last was)
//   {"prefs": {"KEY": value, ...}}                      sets and saves preferences
//   {"expect": {"scene": S} | {"node": N, "active"|"text"|"sprite": V} |
//              {"pref": K, "equals": V} | {"files": DIR, "count": N | "match": REGEX} |
//              {"sound": CLIP[, "heard": false]} |   a clip started (or not) since the last dump
//              {"quit": bool}}                       whether the game has asked to quit
//   {"until": {as expect}, "within": S}   plays frames until the expectation holds, failing
//                                         after S seconds: for waits whose length the game
//                                         decides
//   {"screenshot": "name.png"}  {"dump": "name.json"}   written into the output folder

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace eng {

class Engine;
class Node;
class Runtime;
class SceneManager;

struct ScenarioOptions {
  std::filesystem::path outDir;
  std::filesystem::path dataDir;
};

class ScenarioRunner {
 public:
  static constexpr int kPassed = 0;
  static constexpr int kExpectationFailed = 1;
  static constexpr int kBadScript = 2;

  ScenarioRunner(Engine& engine, ScenarioOptions options);

  /// Checks every step before anything runs; false with `error` naming the step.
  static bool validate(const nlohmann::json& script, std::string& error);
  /// Runs a validated script; returns one of the exit codes above and reports on stderr.
  int run(const nlohmann::json& script);

  /// Reads and validates a script file, then runs it.
  int runFile(const std::filesystem::path& file);

  /// The state dump: scene, frame, nodes, preferences, sounds started since the last dump,
  /// files under the data folder.
  nlohmann::json dump();

  /// First node (in draw order) whose name or path suffix matches the pattern.
  Node* findNode(const std::string& pattern, bool activeOnly) const;
  static Node* findNode(const SceneManager& scenes, const std::string& pattern, bool activeOnly);
  /// Every such node (up to `most`), in draw order.
  static std::vector<Node*> findNodes(const SceneManager& scenes, const std::string& pattern, bool activeOnly,
                                      std::size_t most);
  /// Where the centre of the node's rectangle is on the running game's screen, in pixels from
  /// the bottom left: where a finger touches it.
  static Vec2 screenCentre(Runtime& runtime, const Node& node);

 private:
  bool runStep(const nlohmann::json& step, std::string& failure);
  bool expect(const nlohmann::json& e, std::string& failure);
  bool waitUntil(const nlohmann::json& e, double seconds, std::string& failure);
  void tapAt(Node* node, int finger);
  void frames(int count);
  /// Moves the sounds started since the last call into sounds_.
  void collectSounds();

  Engine& engine_;
  ScenarioOptions options_;
  /// Sounds started since the last dump.
  nlohmann::json sounds_ = nlohmann::json::array();
};

}  // namespace eng
