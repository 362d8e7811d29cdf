// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A soap bubble: a touch or a rocket hit pops it, a quick swell and shrink of its popped look
// over 0.2 s, after which it asks the spawner to remove it.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "objects/space_object.h"

namespace eng {
class Image;
}

class Bubble : public SpaceObject {
 public:
  /// The states of the pop.
  static constexpr int kIdle = 0, kPop = 1, kSwell = 2, kShrink = 3, kGone = 99;
  /// Seconds of the swell and of the shrink, and the popped look's peak scale.
  static constexpr float kPhaseSeconds = 0.1f;
  static constexpr float kPeakScale = 1.5f;

  /// The bubble looks, and their popped looks in the same order.
  std::vector<std::shared_ptr<eng::Sprite>> data1s;
  std::vector<std::shared_ptr<eng::Sprite>> data2s;

  /// The look.
  int no = 0;
  eng::Image* myImg = nullptr;
  int tmode = kIdle;
  float tm = 0;

  static void describe(eng::Schema<Bubble>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider* c, eng::Vec2 v2, float s) override;
  void frameStep() override;

 private:
  void startPop();
};
