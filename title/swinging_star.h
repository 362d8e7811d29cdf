// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title's swinging decoration: a shooting star on an arm swings in from `fromDegZ` to rest,
// waits, swings on to `toDegZ`, then jumps back and swings in again. It stays still until
// dispStart() (the scene data starts it).

#include "engine/core/transform3d.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class SwingingStar : public eng::Component {
 public:
  static constexpr int kIdle = -1;
  static constexpr int kSwingIn = 0;
  static constexpr int kRest = 1;
  static constexpr int kSwingOut = 2;

  eng::Node* arm = nullptr;
  float fromDegZ = 0;
  float toDegZ = 0;
  float swingSeconds = 1;
  float restSeconds = 1;
  /// Starts the swing as the scene starts.
  bool startOnSceneStart = false;

  // runtime
  int status = kIdle;
  float progress = 0;
  eng::Quat fromTurn, restTurn, toTurn;

  static void describe(eng::Schema<SwingingStar>& s);
  void start() override;
  void update() override;
  void dispStart();
};
