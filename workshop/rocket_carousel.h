// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rocket carousel of the choice scene: three rockets on a turning stage. A sideways swipe
// or an arrow queues one step; steps run one after another, faster while more are waiting. A
// tap (or a press moved only up or down, or sideways by less than a small child's wobble)
// takes the rocket in front.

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
  static constexpr int kRocketCount = 3;
  /// Sideways travel, in canvas units, that makes a press a swipe: 3 % of the screen's height
  /// (about 4 mm on a phone, 7 mm on a tablet), more than the wobble of a small child's tap and
  /// far less than any swipe across the stage. Canvas units, so it is the same on every screen.
  static constexpr float kSwipeDistance = 40;

  // --- scene data ---
  /// The rocket pictures; at start 0 stands in front, 1 at the left place, 2 at the right.
  std::vector<eng::Node*> rockets;
  FrontPlaceBlink* frontBlink = nullptr;
  /// Scale of a rocket at the front, left and right place.
  std::vector<eng::Vec3> placeScales;
  /// Seconds of one step at normal speed.
  float stepTime = 0.4f;
  /// Speed factor while two or more steps are waiting.
  float queuedSpeedUp = 2;
  /// Heard as each step begins.
  std::shared_ptr<const eng::AudioClip> stepSound;

  // --- runtime ---
  ChoiceScene* scene = nullptr;
  /// Index into rockets of the rocket at the front place.
  int front = 0;
  /// The start place of each rocket, and the paths from each place for a left and a right step.
  std::array<eng::Vec2, kRocketCount> placePositions{};
  std::array<CarouselPath, kRocketCount> leftStepPaths{};
  std::array<CarouselPath, kRocketCount> rightStepPaths{};
  /// Waiting steps, oldest first; true is a left step.
  std::deque<bool> queuedSteps;
  /// A press that may still become a tap, and where it went down.
  bool pressed = false;
  eng::Vec2 pressPos;
  /// The rockets at the front, left and right place as the running step began.
  eng::Node* stepFront = nullptr;
  eng::Node* stepLeft = nullptr;
  eng::Node* stepRight = nullptr;
  /// Progress 0..1 of the running step.
  float stepProgress = 0;
  bool stepRunning = false;

  static void describe(eng::Schema<RocketCarousel>& s);
  void update() override;

  /// Builds the paths from the rockets' start places.
  void Init(ChoiceScene* choice);
  /// Queues a step: a left step brings the rocket from the right place to the front.
  void roll(bool isLeft);
  /// A place index brought into 0..2 (valid for -3..5).
  static int wrapPlace(int pos);
  eng::Node* rocketAt(int pos) const;
  /// The rocket type of the front rocket: 0, 1, or 99 for the custom rocket.
  int chosenType() const;
  bool isCustomChosen() const;
  /// Advances the running step by one frame; true when it has finished.
  bool advanceStep(bool isLeft, float speed);
  /// The step queue, once a frame.
  void runQueue();

  void MDown(eng::Vec2 v);
  void MDrag(eng::Vec2 v);
  void MOver(eng::Vec2 v);

 private:
  /// Sideways travel of the press to screen point v, in canvas units.
  float sidewaysTravel(eng::Vec2 v) const;
  void placeRocket(eng::Node* rocket, CarouselPath& path, int fromPlace, int toPlace);
  eng::Vec3 placeScale(int place) const;
};
