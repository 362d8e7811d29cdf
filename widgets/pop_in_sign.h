// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-shot sign: each time its element is switched on, its graphic appears at `startAlpha`
// and `popSize` times its scale and settles to its own scale; after `holdSeconds` it fades
// out over `fadeSeconds`, then the element switches itself off. For a camera flash or a small
// cross that says "that did not work".

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Graphic;
}

class PopInSign : public eng::Component {
 public:
  float holdSeconds = 0;
  float fadeSeconds = 0.5f;
  float startAlpha = 1;
  float popSize = 1;

  // runtime
  float elapsed = 0;

  static void describe(eng::Schema<PopInSign>& s);
  void onEnable() override;
  void update() override;

 private:
  void apply(float t);
  eng::Graphic* graphic_ = nullptr;
  eng::Vec3 scale_{1, 1, 1};
};
