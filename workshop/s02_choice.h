// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket choice scene's controller. Until the carousel arrives the scene offers the
// ready-made rocket (start) and the custom rocket (the gear), and the way back.

#include "app/scene_controller.h"

class s02Choice : public SceneController {
 public:
  /// Rocket types as stored in "ROCKETTYPE": two ready-made rockets, and the custom one.
  static constexpr int kRocketCustom = 99;

  static void describe(eng::Schema<s02Choice>& s);
  void start() override;
  void update() override { controllerUpdate(); }

  /// Takes the chosen rocket: the custom rocket goes to the factory, the others to the launch.
  void PushStart();
  /// Chooses the custom rocket and takes it.
  void PushCustomRocket();
  void PushBack() override;
};
