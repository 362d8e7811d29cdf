// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The black hole: it turns, pulls the rocket towards it every frame, hums on its own speaker,
// and swallows the rocket the first time it touches it. A touch makes it spin faster a while,
// with a whirl.

#include "engine/core/transform3d.h"
#include "objects/space_object.h"

class AudioSourceNode;

class BlackHole : public SpaceObject {
 public:
  /// How much faster it turns after a touch.
  static constexpr float kExcitedRate = 3;

  /// Seconds of the fast spin after a touch.
  float touchTime = 0;
  /// Degrees per second.
  float turnSpeed = 0;
  bool isRandomDirection = false;
  /// Its own speaker with the hum.
  AudioSourceNode* hum = nullptr;

  /// Fast-spin seconds left.
  float fastSpinLeft = 0;
  eng::Quat turn;
  /// Sound effects were on when it appeared.
  bool soundOn = false;
  /// The rocket has been swallowed; later contacts do nothing.
  bool swallowed = false;

  static void describe(eng::Schema<BlackHole>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider* c, eng::Vec2 rocketPos, float speed) override;
  void frameStep() override;
};
