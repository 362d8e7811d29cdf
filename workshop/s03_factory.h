// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factory scene's controller, where the custom rocket is put together.

#include "app/scene_controller.h"

class s03Factory : public SceneController {
 public:
  static void describe(eng::Schema<s03Factory>& s);
  void start() override;
  void update() override { controllerUpdate(); }

  void PushOk();
  void PushBack() override;
};
