// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flash: Blink shows the image white, then it alternates clear and white through the
// phases of `phaseSeconds` and finally fades out over `fadeSeconds`.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Image;
}

class Flash : public eng::Component {
 public:
  std::vector<float> phaseSeconds;  // seconds of each phase, white first
  float fadeSeconds = 0;

  // runtime
  eng::Image* image = nullptr;
  int phase = -1;  // phase index, −1 idle
  float phaseElapsed = 0;  // seconds into the phase; during the fade, its progress 0..1
  eng::Color fadeTarget{1, 1, 1, 0};

  static void describe(eng::Schema<Flash>& s);
  void update() override;

  /// Takes the image and deactivates the element.
  void Init();
  void Unset();
  void Blink();

 private:
  void setColor(eng::Color c);
};
