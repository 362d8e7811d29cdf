// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loading scene on the way back to the title: it shows an interstitial when one is ready,
// otherwise it goes on after a moment to the scene stored as the one to return to.

#include "frame/scene_controller.h"

class LoadingScene : public SceneController {
 public:
  /// Wait before going on when no interstitial is shown, seconds.
  static constexpr float kContinueDelay = 0.3f;

  eng::Node* loadingText = nullptr;

  static void describe(eng::Schema<LoadingScene>& s);
  void awake() override;
  void start() override;
  void update() override { controllerUpdate(); }

  void goScene();
  /// The interstitial shows: the loading text goes.
  void adShown();
};
