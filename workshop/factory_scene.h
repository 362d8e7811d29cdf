// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factory scene's controller, where the custom rocket is put together: OK stores it and
// goes on to the launch, back returns to the rocket choice and stores nothing.

#include "frame/scene_controller.h"

class AssemblyView;

class FactoryScene : public SceneController {
 public:
  AssemblyView* assembly = nullptr;

  static void describe(eng::Schema<FactoryScene>& s);
  void start() override;
  void update() override { controllerUpdate(); }

  void PushOk();
  void PushBack() override;
};
