// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket cars: each cruises a few seconds, makes its destination, spirals in, circles to its
// landing angle and lands on the destination's surface. The service cars (looks 0 to 2) flash
// their lights and loop a siren that grows louder near the middle of the screen; the others play
// their own sound once. A touch stops a car for three seconds, a second touch lets it go on.

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "objects/destination_vehicle.h"

class AudioSourceNode;
namespace eng {
class Image;
}

class RocketCar : public DestinationVehicle {
 public:
  /// Looks below this one are service cars with a looping siren.
  static constexpr int kSirenLooks = 3;
  static constexpr float kTurnOdds = 180;
  static constexpr float kTurnMin = 45, kTurnMax = 90;
  static constexpr float kStartSpeed = 0.4f;
  static constexpr float kLandingTime = 3;

  std::vector<std::shared_ptr<eng::Sprite>> datas;
  /// A second picture per look (the lights' other phase); null where a look has none.
  std::vector<std::shared_ptr<eng::Sprite>> data2s;
  std::vector<float> dataInterval;
  std::vector<eng::Vec2> firePos;
  AudioSourceNode* mySnd = nullptr;

  float pointDownLength = 0;
  float pointDownTime = 0;
  std::shared_ptr<eng::Sprite> d1;
  std::shared_ptr<eng::Sprite> d2;
  float dtintv = 0;
  float dtintvTmp = 0;
  eng::Image* myImg = nullptr;
  bool isSoundOk = false;
  /// mySnd was playing when the objects were paused.
  bool isPlayMusic = false;
  int look = 0;

  static void describe(eng::Schema<RocketCar>& s);

  void Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void objHit(eng::Collider*, eng::Vec2, float) override {}
  void frameStep() override;
  void setRun(bool tf) override;
  void MyDestroy() override;

  /// The siren's volume for a car this far from the layer's middle, in shares of its height.
  static float sirenVolume(float d);

 private:
  void setSoundVolumeInit();
  void setSoundVolume();
  void lightsStep(float dt);
  void makeEndOfPoint();
  void moveStep(float dt);
};
