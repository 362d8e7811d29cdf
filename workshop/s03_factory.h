// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factory scene's controller, where the custom rocket is put together: OK stores it and
// goes on to the launch, back returns to the rocket choice and stores nothing.

#include "app/scene_controller.h"

class rocketSelectCtrl;

class s03Factory : public SceneController {
 public:
  rocketSelectCtrl* rsCtrl = nullptr;

  static void describe(eng::Schema<s03Factory>& s);
  void start() override;
  void update() override { controllerUpdate(); }

  void PushOk();
  void PushBack() override;
};
