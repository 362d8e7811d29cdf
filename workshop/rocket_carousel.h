// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket carousel of the choice scene: three rockets on a turning stage. A sideways swipe
// or an arrow queues one step; steps run one after another, faster while more are waiting. A
// tap (or a press moved only up or down) takes the rocket in front.

#include <array>
#include <deque>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "workshop/carousel_path.h"

class ChoiceScene;
class FrontPlaceBlink;

class RocketCarousel : public eng::Component {
 public:
  /// Rockets on the carousel.
  static constexpr int _Num = 3;

  // --- scene data ---
  /// The rocket pictures; at start 0 stands in front, 1 at the left place, 2 at the right.
  std::vector<eng::Node*> rocketsFLR;
  FrontPlaceBlink* csSBlink = nullptr;
  /// Scale of a rocket at the front, left and right place.
  std::vector<eng::Vec3> scale;
  /// Seconds of one step at normal speed.
  float actionSec = 0.4f;
  /// Speed factor while two or more steps are waiting.
  float speedUpPer = 2;
  /// Heard as each step begins.
  std::shared_ptr<const eng::AudioClip> seStep;

  // --- runtime ---
  ChoiceScene* ctrl = nullptr;
  int select = 0;
  std::array<eng::Vec2, _Num> basePos{};
  std::array<CarouselPath, _Num> curve{};
  std::array<CarouselPath, _Num> curveR{};
  /// Waiting steps, oldest first; true is a left step.
  std::deque<bool> lst;
  bool isTouch = false;
  eng::Vec2 touchBk;
  eng::Node* rec1F = nullptr;
  eng::Node* rec2L = nullptr;
  eng::Node* rec3R = nullptr;
  float tmAdd = 1;
  float tm = 0;
  bool isFirstSet = false;

  static void describe(eng::Schema<RocketCarousel>& s);
  void update() override;

  /// Builds the paths from the rockets' start places.
  void Init(ChoiceScene* ctrl);
  /// Queues a step: a left step brings the rocket from the right place to the front.
  void roll(bool isLeft);
  /// A place index brought into 0..2 (valid for -3..5).
  static int getRocketNo(int pos);
  eng::Node* getRocket(int pos) const;
  /// The rocket type of the front rocket: 0, 1, or 99 for the custom rocket.
  int getSelect() const;
  bool isSelectCustom() const;
  /// Advances the running step by one frame; true when it has finished.
  bool goRoll(bool isLeft, float speed);
  /// The step queue, once a frame.
  void runQueue();

  void MDown(eng::Vec2 v);
  void MDrag(eng::Vec2 v);
  void MOver(eng::Vec2 v);

 private:
  void placeRocket(eng::Node* rocket, CarouselPath& path, int fromPlace, int toPlace);
  eng::Vec3 placeScale(int place) const;
};
