// SPDX-License-Identifier: GPL-3.0-or-later
// What a test driving the page may ask the running game, so that it touches the game as a finger
// would, where the scenarios would tap: the scene shown, where nodes are and what a text says,
// by the scenarios' node patterns. Called from the page's JavaScript between frames.
#include <emscripten.h>

#include <limits>
#include <string>

#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenario_runner.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace {
std::string answer;  // the last answer, alive until the next question
}  // namespace

/// The name of the scene shown, or "" before the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* plomet_scene() {
  eng::Runtime* runtime = eng::Runtime::current();
  answer = runtime ? runtime->scenes.activeName() : "";
  return answer.c_str();
}

/// The centres of the active nodes matching the pattern, in draw order, as fractions of the
/// screen's width and height from its top left: "x y" for each, separated by ";" ("" for none).
extern "C" EMSCRIPTEN_KEEPALIVE const char* plomet_node_positions(const char* pattern) {
  eng::Runtime* runtime = eng::Runtime::current();
  answer.clear();
  if (!runtime || !runtime->renderer || !pattern) return answer.c_str();
  const float width = static_cast<float>(runtime->renderer->width());
  const float height = static_cast<float>(runtime->renderer->height());
  for (const eng::Node* node : eng::ScenarioRunner::findNodes(
           runtime->scenes, pattern, true, std::numeric_limits<std::size_t>::max())) {
    const eng::Vec2 centre = eng::ScenarioRunner::screenCentre(*runtime, *node);
    if (!answer.empty()) answer += ';';
    answer += std::to_string(centre.x / width) + " " + std::to_string(1 - centre.y / height);
  }
  return answer.c_str();
}

/// The text shown by the first active node matching the pattern, or "" when none shows one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* plomet_node_text(const char* pattern) {
  eng::Runtime* runtime = eng::Runtime::current();
  answer.clear();
  const eng::Node* node =
      runtime && pattern ? eng::ScenarioRunner::findNode(runtime->scenes, pattern, true) : nullptr;
  if (const eng::Text* text = node ? node->getComponent<eng::Text>() : nullptr) answer = text->text;
  return answer.c_str();
}
