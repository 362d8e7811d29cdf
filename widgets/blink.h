// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blinks a text (or, without one, an image): shown for `shownSeconds` of every
// cycle of `cycleSeconds` once Move is called.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Text;
class Image;
class Graphic;
}  // namespace eng

class Blink : public eng::Component {
 public:
  eng::Text* text = nullptr;
  eng::Image* image = nullptr;
  float shownSeconds = 0;
  float cycleSeconds = 0;

  // runtime
  bool shown = false;
  bool blinking = false;
  float elapsed = 0;

  static void describe(eng::Schema<Blink>& s);
  void update() override;

  /// Hides the graphic and deactivates the element.
  void Init();
  /// Activates the element and starts blinking from the shown phase.
  void Move();
  void unActive();

 private:
  eng::Graphic* graphic() const;
  void show(bool visible);
};
