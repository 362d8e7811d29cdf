// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title scene's controller: the hub every way back leads to. Its space button goes to the
// rocket choice, its book button to the picture book, the back key quits.

#include "app/scene_controller.h"

class s01Controller : public SceneController {
 public:
  static void describe(eng::Schema<s01Controller>& s);
  void start() override;
  void update() override { controllerUpdate(); }

  void PushSpace();
  void PushDic();
  void PushBack() override;
};
