// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launch scene's controller: skip goes on to the game, back returns to where the player
// came from (choice or factory). The launch scene has no tap effect.

#include "app/scene_controller.h"

class S04LaunchV3 : public SceneController {
 public:
  static void describe(eng::Schema<S04LaunchV3>& s);
  void start() override;
  void update() override { controllerUpdate(); }

  void PushSkip();
  void PushBack() override;
};
