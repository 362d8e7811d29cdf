#pragma once
// The game scene's controller: the book button, and the back button with its confirmation.

#include "app/scene_controller.h"

class s05Game : public SceneController {
 public:
  eng::Node* PanelBackConfirm = nullptr;

  static void describe(eng::Schema<s05Game>& s);
  void start() override;
  void update() override { controllerUpdate(); }

  void PushBook();
  /// Shows or hides the confirmation.
  void PushBack() override;
  void PushBackOK();
  void PushBackConfirmWinClose();
};
