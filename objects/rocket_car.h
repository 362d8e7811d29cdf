// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket cars: each cruises a few seconds, makes its destination, spirals in, circles to its
// landing angle and lands on the destination's surface. The service cars (looks 0 to 2) flash
// their lights and loop a siren that grows louder near the middle of the screen; the others play
// their own sound once. A touch stops a car for three seconds, a second touch lets it go on;
// each touch is answered with the horn.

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

  std::vector<std::shared_ptr<eng::Sprite>> looks;
  /// A second picture per look (the lights' other phase); null where a look has none.
  std::vector<std::shared_ptr<eng::Sprite>> lightLooks;
  std::vector<float> lightIntervals;
  std::vector<eng::Vec2> flamePlaces;
  AudioSourceNode* speaker = nullptr;

  float landingRadius = 0;
  float landingTime = 0;
  std::shared_ptr<eng::Sprite> mainPicture;
  std::shared_ptr<eng::Sprite> lightPicture;
  float lightInterval = 0;
  float lightClock = 0;
  eng::Image* image = nullptr;
  bool soundOn = false;
  /// The speaker was playing when the objects were paused.
  bool wasPlaying = false;
  int look = 0;

  static void describe(eng::Schema<RocketCar>& s);

  /// The local sound of the horn: the sound table holds each look's own sound, then the horn.
  int hornSound() const { return static_cast<int>(looks.size()); }

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider* c) override;
  void hitByRocket(eng::Collider*, eng::Vec2, float) override {}
  void frameStep() override;
  void setRunning(bool on) override;
  void beforeRemoval() override;

  /// The siren's volume for a car this far from the layer's middle, in shares of its height.
  static float sirenVolume(float d);

 private:
  void setSoundVolume();
  void lightsStep(float dt);
  void prepareLanding();
  void moveStep(float dt);
};
