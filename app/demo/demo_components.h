// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The components of the demo scene that shows what the engine draws: a counter behind a button,
// a panel that scrolls inside its mask and a background whose texture rectangle slides.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Text;
class RawImage;
}  // namespace eng

/// Counts the "Pressed" messages it gets and shows the count in its label.
class DemoCounter : public eng::Component {
 public:
  eng::Text* label = nullptr;
  int count = 0;

  static void describe(eng::Schema<DemoCounter>& s);
  void start() override { show(); }
  void pressed();

 private:
  void show();
};

/// Moves its content upwards at a steady speed, starting again after `wrapHeight` units.
class DemoAutoScroll : public eng::Component {
 public:
  eng::Node* content = nullptr;
  float speed = 60;
  float wrapHeight = 400;

  static void describe(eng::Schema<DemoAutoScroll>& s);
  void update() override;
};

/// Slides a raw image's texture rectangle, so a tiled background drifts.
class DemoUvScroll : public eng::Component {
 public:
  eng::Vec2 velocity{0.1f, 0};

  static void describe(eng::Schema<DemoUvScroll>& s);
  void update() override;
};
