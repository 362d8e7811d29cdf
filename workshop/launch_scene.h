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
  eng::Node* recBackGroundB = nullptr;
  eng::Node* recBackGroundF = nullptr;
  eng::Node* recRocket = nullptr;
  eng::Node* btnStart = nullptr;
  eng::Node* imgFinger = nullptr;
  eng::Node* imgFingerEnd = nullptr;
  eng::Node* btnBack = nullptr;
  eng::Node* btnSkip = nullptr;
  std::shared_ptr<const eng::AudioClip> bgm;
  std::shared_ptr<const eng::AudioClip> seInjection;
  /// Heard as the rocket leaves the pad.
  std::shared_ptr<const eng::AudioClip> seLiftOff;
  Countdown* csCntDown = nullptr;
  std::vector<LaunchShootingStar*> csSSCtrl;
  eng::ParticleEmitter* particleSmoke = nullptr;
  std::vector<eng::TemplateRef> prehabRockets;
  std::vector<eng::TemplateRef> prehabCustomRockets;
  bool isCountDownSkip = false;
  float timeBgmStartAfterFinger = 0.5f;
  float timeFingerStartWait = 0.3f, timeFingerMove = 0.8f, timeFingerEndWait = 0.4f;
  float timeRocketFireMax = 1, timeRocketWait = 1;
  float timeRocketMoveToCenter = 1.5f, timeRocketStayInCenter = 2.5f, timeRocketMoveToEnd = 1;
  float timeRocketMoveEndAfter = 0.3f;

  // --- runtime ---
  RocketFlames* csRocketFire = nullptr;
  eng::Vec2 posRocketFrom, posRocketCenter, posRocketEnd;
  eng::Vec2 posFingerFrom, posFingerTo;
  eng::Vec2 posBackGroundFrom, posBackGroundTo;
  int status = kWaitStart;
  bool isTouchOk = false;
  bool isTouch = false;
  eng::Vec2 tVbk;
  bool isSkipTouch = false;
  float tm = 0;
  float tmBgm = 0;
  float perRCW = 0, perRCM = 0;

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
  void skipCheck();
  void fingerHint(float dt);
  void musicTimer(float dt);
  /// Scrolls the sky to share s (0..1) of its height and starts the stars it reaches.
  void scroll(float s);
  void setSmokeRate(float perSecond);
  float bodyHeight() const;
};
