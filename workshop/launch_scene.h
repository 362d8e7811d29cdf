// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launch scene's controller: the chosen rocket on its pad; start runs the countdown, an
// animated finger shows the upward swipe that ignites the rocket, the flame grows and smoke
// billows, the rocket rises to the middle while the sky scrolls past with shooting stars, leaves
// the top and the game opens. Skip is offered on an early touch and again before lift-off;
// back, until start is pressed, returns to where the child came from.

#include <memory>
#include <vector>

#include "frame/scene_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/field_reader.h"

namespace eng {
class ParticleEmitter;
}
class Countdown;
class LaunchShootingStar;
class RocketFlames;

class LaunchScene : public SceneController {
 public:
  /// The phases of the timeline.
  enum Status {
    kWaitStart = 0, kStartCountDown = 1, kCounting = 2, kSwipeHint = 10, kIgnition = 20, kFlameGrows = 30,
    kFullFlame = 40, kRiseToMiddle = 50, kClimb = 60, kLeave = 70, kAfter = 80, kDone = 99
  };

  // --- scene data ---
  /// The sky's two layers, scrolled together.
  eng::Node* skyBack = nullptr;
  eng::Node* skyFront = nullptr;
  /// Where the rocket is built; it is this node that rises.
  eng::Node* rocketHolder = nullptr;
  eng::Node* startButton = nullptr;
  /// The finger of the swipe hint, and the place its stroke ends.
  eng::Node* finger = nullptr;
  eng::Node* fingerEnd = nullptr;
  eng::Node* backButton = nullptr;
  eng::Node* skipButton = nullptr;
  std::shared_ptr<const eng::AudioClip> music;
  std::shared_ptr<const eng::AudioClip> ignitionSound;
  /// Heard as the rocket leaves the pad.
  std::shared_ptr<const eng::AudioClip> liftOffSound;
  /// The swipe hint's voice: answers a touch at the hint that does not ignite.
  std::shared_ptr<const eng::AudioClip> hintSound;
  Countdown* countdown = nullptr;
  std::vector<LaunchShootingStar*> shootingStars;
  eng::ParticleEmitter* smoke = nullptr;
  /// The ready-made rockets' templates, and the custom rocket's by body.
  std::vector<eng::TemplateRef> rocketTemplates;
  std::vector<eng::TemplateRef> customRocketTemplates;
  /// Goes straight from start to the swipe hint (for trying the scene out).
  bool skipCountdown = false;
  /// Seconds from the swipe to the music.
  float timeMusicAfterSwipe = 0.5f;
  float timeFingerStartWait = 0.3f, timeFingerMove = 0.8f, timeFingerEndWait = 0.4f;
  float timeRocketFireMax = 1, timeRocketWait = 1;
  float timeRocketMoveToCenter = 1.5f, timeRocketStayInCenter = 2.5f, timeRocketMoveToEnd = 1;
  float timeRocketMoveEndAfter = 0.3f;

  // --- runtime ---
  RocketFlames* flames = nullptr;
  eng::Vec2 posRocketFrom, posRocketCenter, posRocketEnd;
  eng::Vec2 posFingerFrom, posFingerTo;
  eng::Vec2 posSkyFrom, posSkyTo;
  int status = kWaitStart;
  /// The swipe hint is on: a press and a release higher up ignite.
  bool swipeOpen = false;
  /// The latest press, wherever in the timeline it went down: one held from before the hint
  /// ignites when it lifts higher once the hint is on.
  bool pressed = false;
  eng::Vec2 pressPos;
  /// The smoke's height above the rocket's foot, as the scene places it.
  float smokeAboveFoot = 0;
  /// The screen was touched before the swipe hint: skip is offered.
  bool touchedEarly = false;
  /// Seconds, or share 0..1, of the current phase.
  float phaseTime = 0;
  /// Seconds left until the music starts.
  float musicDelay = 0;
  /// Shares of the sky's scroll made while the rocket stays in the middle and while it leaves.
  float stayShare = 0, leaveShare = 0;
  /// A switch to another scene has been taken.
  bool leaving = false;

  static void describe(eng::Schema<LaunchScene>& s);
  void start() override;
  void update() override;

  void PushStart();
  void PushSkip();
  void PushBack() override;
  void MDown(eng::Vec2 v);
  void MDrag(eng::Vec2 v);
  void MOver(eng::Vec2 v);

  /// One frame of the timeline.
  void step(float dt);

 private:
  void buildRocket();
  /// Asks for a switch unless one has been taken already.
  void leaveFor(bool (*request)());
  void offerSkipAfterTouch();
  /// The go picture shows: its arrow already asks for the swipe.
  bool goShown() const;
  void ignite();
  /// Puts the smoke's source at the rocket's foot, wherever the sky has scrolled to.
  void smokeToRocketFoot();
  void fingerHint(float dt);
  void musicTimer(float dt);
  /// Scrolls the sky to share s (0..1) of its height and starts the stars it reaches.
  void scroll(float s);
  void setSmokeRate(float perSecond);
  float bodyHeight() const;
};
