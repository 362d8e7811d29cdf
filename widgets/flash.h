// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flash: Blink shows the image white, then it alternates clear and white through the
// phases of `BlinkAndRestTime` and finally fades out over `clearTime` seconds.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Image;
}

class Flash : public eng::Component {
 public:
  std::vector<float> BlinkAndRestTime;  // seconds of each phase, white first
  float clearTime = 0;

  // runtime
  eng::Image* myImg = nullptr;
  int ui = -1;  // phase index, −1 idle
  float utm = 0;
  eng::Color colT{1, 1, 1, 0};

  static void describe(eng::Schema<Flash>& s);
  void update() override;

  /// Takes the image and deactivates the element.
  void Init();
  void Unset();
  void Blink();

 private:
  void setColor(eng::Color c);
};
