// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Developer output: numbers with fixed decimals and log lines of placements. No game behaviour
// depends on it.

#include <string>

#include "engine/core/math.h"

namespace eng {
class Camera;
class Node;
}  // namespace eng

class DevLog {
 public:
  static std::string fixed2(float x);
  static std::string fixed2(float x, float y);
  static std::string fixed2(eng::Vec2 v);
  static std::string fixed5(float x);
  /// One log line with a node's rect transform.
  static void line(const eng::Node* rect);
  /// One log line with a camera's placement and size.
  static void line(const eng::Camera* camera);
};
