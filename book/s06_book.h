#pragma once
// The picture book scene's controller: back returns at once, through the loading scene, to the
// scene that opened the book.

#include "app/scene_controller.h"

class s06Book : public SceneController {
 public:
  static void describe(eng::Schema<s06Book>& s);
  void start() override;
  void update() override { controllerUpdate(); }

  void PushBack() override;
};
