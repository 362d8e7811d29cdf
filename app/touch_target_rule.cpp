// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/touch_target_rule.h"

#include <cmath>
#include <regex>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/handler_source.h"

namespace {
// Walks a node tree depth first and reports pressable nodes whose laid-out rect is too small, one
// text line each, parents before their children. A node counts as pressable when a single
// component both has pointer handlers and is a HandlerSource. The lines double as input for the
// accepted-exceptions test, which matches on their wording.
bool isPressable(const eng::Node& node) {
  for (const auto& c : node.components()) {
    if (c->pointerHandlers() != 0 && dynamic_cast<const eng::HandlerSource*>(c.get())) return true;
  }
  return false;
}

bool isCanvas(const eng::Node& node) {
  for (const auto& c : node.components()) {
    if (dynamic_cast<const eng::Canvas*>(c.get())) return true;
  }
  return false;
}

// The rect's size as the canvas lays it out: the canvas's own scale fits the screen and is left out.
eng::Vec2 canvasSize(const eng::Node& node) {
  eng::Vec2 size = node.rectSize();
  // Mirrored nodes have negative scales, hence the absolute values. A 100-wide rect scaled 1.5
  // under a parent scaled 0.5 counts as 75. Without a canvas above, the walk ends at the root.
  for (const eng::Node* n = &node; n && !isCanvas(*n); n = n->parent()) {
    size.x *= std::abs(n->localScale().x);
    size.y *= std::abs(n->localScale().y);
  }
  return size;
}

void collect(const eng::Node& node, std::vector<std::string>& found) {
  if (isPressable(node)) {
    eng::Vec2 size = canvasSize(node);
    // Unrounded sizes are compared, and a side of exactly 120 passes.
    if (size.x < kMinimumTouchTarget || size.y < kMinimumTouchTarget) {
      found.push_back(node.path() + " is " + std::to_string(std::lround(size.x)) + " x " +
                      std::to_string(std::lround(size.y)) + " canvas units, under the " +
                      std::to_string(std::lround(kMinimumTouchTarget)) + " a child's finger needs");
    }
  }
  for (const auto& child : node.children()) collect(*child, found);
}
}  // namespace

bool isAcceptedSmallTarget(const std::string& line) {
  // The trailing " is " ties this to the message built in collect, so change both together.
  static const std::regex summaryRow(R"(^(.*/)?(summary|summaryPanel)/Panel/Open[0-5] is )");
  return std::regex_search(line, summaryRow);
}

std::vector<std::string> smallTouchTargets(const eng::Node& root) {
  std::vector<std::string> found;
  collect(root, found);
  return found;
}
