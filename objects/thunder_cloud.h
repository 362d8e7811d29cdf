// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thunder cloud: after its wait the bolts flash along brightness curves, each starting again
// with a new curve after a short random delay, while a rumble repeats whenever the first sound
// channel falls silent. When the flashing time is up every bolt plays its curve to the end.

#include <vector>

#include "engine/anim/curve.h"
#include "objects/cloud_show.h"

class ThunderCloud : public CloudShow {
 public:
  static constexpr int kVanish = kWeather + 1;
  /// Sound entry of the rumble.
  static constexpr int kSoundRumble = 1;
  /// A new flash waits up to this many seconds before it lights.
  static constexpr float kMaxFlashDelay = 0.5f;

  float flashTime = 3;
  eng::Node* boltPanel = nullptr;
  std::vector<eng::Image*> bolts;
  /// Brightness curves over a flash's clock, 0..1.
  std::vector<eng::Curve> flashCurves;

  int boltCount = 0;
  std::vector<float> boltClocks;
  std::vector<int> boltCurves;
  int boltsDone = 0;
  /// The flashing time is up: bolts that finish their curve stay dark.
  bool isFlashOver = false;

  static void describe(eng::Schema<ThunderCloud>& s);

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  eng::Node* weatherNode() const override { return boltPanel; }
  void weatherStep(float dt) override;

 protected:
  void weatherBegins() override;

 private:
  void restartBolt(int n);
};
