// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bar that stretches from `sizeFrom` to `sizeTo` over `stretchSeconds` and springs back
// over `backSeconds`, again and again once Move is called; it can also be filled by hand.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class ElasticBar : public eng::Component {
 public:
  eng::Node* bar = nullptr;  // the bar's rect
  eng::Vec2 sizeFrom, sizeTo;
  float stretchSeconds = 0;
  float backSeconds = 0;

  // runtime
  bool moving = false;
  float elapsed = 0;
  eng::Vec2 size;

  static void describe(eng::Schema<ElasticBar>& s);
  void update() override;

  void Init();
  void Move();
  void stop();
  void restart();
  void Active();
  void unActive();
  void setMin();
  void setMax();
  bool isMax() const;
  /// Grows the bar by v, kept between sizeFrom and sizeTo.
  void grow(eng::Vec2 v);
  /// Starts the spring-back at the point that matches the current height.
  void downStartY();

 private:
  void apply();
};
