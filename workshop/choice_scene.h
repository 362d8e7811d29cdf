// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket choice scene's controller: three rockets on a carousel (the two ready-made ones
// and the child's own, as last built in the factory). Taking a ready-made rocket goes to the
// launch, taking the child's own goes to the factory first; back leads to the title.

#include <vector>

#include "frame/scene_controller.h"
#include "engine/scene/field_reader.h"

class RocketCarousel;

class ChoiceScene : public SceneController {
 public:
  RocketCarousel* carousel = nullptr;
  /// The carousel place that shows the custom rocket, and the custom rocket's templates.
  eng::Node* customRocketPlace = nullptr;
  std::vector<eng::TemplateRef> customRocketTemplates;

  static void describe(eng::Schema<ChoiceScene>& s);
  void start() override;
  /// Every frame: the arrow keys turn the carousel as its arrows do, Enter takes the front rocket.
  void update() override;

  /// Takes the rocket in front.
  void PushStart();
  void PushBack() override;
  /// A right step: the rocket at the left place comes to the front.
  void PushRocketL();
  /// A left step: the rocket at the right place comes to the front.
  void PushRocketR();
};
