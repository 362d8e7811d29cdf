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
  std::vector<std::shared_ptr<eng::Sprite>> looks;
  std::vector<std::shared_ptr<eng::Sprite>> poppedLooks;

  /// The look.
  int look = 0;
  eng::Image* image = nullptr;
  int state = kIdle;
  float progress = 0;

  static void describe(eng::Schema<Bubble>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;

 private:
  void startPop();
};
