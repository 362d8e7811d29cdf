// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/launch_scene.h"

#include <algorithm>

#include "base/easing.h"
#include "base/scene_names.h"
#include "engine/particles/particle_emitter.h"
#include "engine/runtime/runtime.h"
#include "frame/scene_flow.h"
#include "rocket/rocket_builder.h"
#include "rocket/rocket_burn.h"
#include "rocket/rocket_flames.h"
#include "sound/sound_player.h"
#include "sound/sound_switches.h"
#include "workshop/countdown.h"
#include "workshop/launch_shooting_star.h"

// Runs the launch as a state machine: step() looks at `status` once a frame, does that phase's
// work and moves on to the next phase when its time is up. Button and touch handlers mostly just
// set flags or `status`, and the following step() acts on them. `phaseTime` is shared by the
// phases, in seconds for some and as a 0..1 share for others, so it is set back to 0 as timed
// phases change over. start() must run first, because it records the positions that the later
// movements interpolate between. Every way out of the scene passes through leaveFor().
void LaunchScene::describe(eng::Schema<LaunchScene>& s) {
  describeCommon(s);
  s.field("skyBack", &LaunchScene::skyBack)
      .field("skyFront", &LaunchScene::skyFront)
      .field("rocketHolder", &LaunchScene::rocketHolder)
      .field("startButton", &LaunchScene::startButton)
      .field("finger", &LaunchScene::finger)
      .field("fingerEnd", &LaunchScene::fingerEnd)
      .field("backButton", &LaunchScene::backButton)
      .field("skipButton", &LaunchScene::skipButton)
      .field("music", &LaunchScene::music)
      .field("ignitionSound", &LaunchScene::ignitionSound)
      .field("liftOffSound", &LaunchScene::liftOffSound)
      .field("hintSound", &LaunchScene::hintSound)
      .field("countdown", &LaunchScene::countdown)
      .field("shootingStars", &LaunchScene::shootingStars)
      .field("smoke", &LaunchScene::smoke)
      .field("rocketTemplates", &LaunchScene::rocketTemplates)
      .field("customRocketTemplates", &LaunchScene::customRocketTemplates)
      .field("skipCountdown", &LaunchScene::skipCountdown)
      .field("timeMusicAfterSwipe", &LaunchScene::timeMusicAfterSwipe)
      .field("timeFingerStartWait", &LaunchScene::timeFingerStartWait)
      .field("timeFingerMove", &LaunchScene::timeFingerMove)
      .field("timeFingerEndWait", &LaunchScene::timeFingerEndWait)
      .field("timeRocketFireMax", &LaunchScene::timeRocketFireMax)
      .field("timeRocketWait", &LaunchScene::timeRocketWait)
      .field("timeRocketMoveToCenter", &LaunchScene::timeRocketMoveToCenter)
      .field("timeRocketStayInCenter", &LaunchScene::timeRocketStayInCenter)
      .field("timeRocketMoveToEnd", &LaunchScene::timeRocketMoveToEnd)
      .field("timeRocketMoveEndAfter", &LaunchScene::timeRocketMoveEndAfter)
      .message("PushStart", &LaunchScene::PushStart)
      .message("PushSkip", &LaunchScene::PushSkip)
      .message("PushBack", &LaunchScene::PushBack)
      .message("MDown", &LaunchScene::MDown)
      .message("MDrag", &LaunchScene::MDrag)
      .message("MOver", &LaunchScene::MOver);
}
PLOMET_COMPONENT(LaunchScene);

namespace {
void show(eng::Node* n, bool on) {
  if (n) n->setActive(on);
}
}  // namespace

// Without a body panel the canvas design height stands in, so the rocket and sky targets can still
// be worked out.
float LaunchScene::bodyHeight() const { return panelBody ? panelBody->rectSize().y : eng::Canvas::kDesignHeight; }

void LaunchScene::start() {
  // This scene has no tap effect and no back key: back is a button until start is pressed.
  controllerStart({.bgmNo = MusicNumbers::kLaunch, .usesTapEffect = false, .backKey = false});
  buildRocket();
  // The smoke waits hidden, its rate 0 in the scene, until ignition.
  if (smoke) {
    show(smoke->node(), false);
    // Measured while the rocket is still on its pad; smokeToRocketFoot() adds this offset back on
    // as the holder rises.
    if (rocketHolder) smokeAboveFoot = smoke->node()->anchoredPosition().y - rocketHolder->anchoredPosition().y;
  }
  if (countdown) countdown->Init(scrInfo);
  for (LaunchShootingStar* s : shootingStars) {
    if (s) s->Init();
  }
  show(finger, false);
  // The hint's two end points are read once here, since fingerHint() later overwrites the finger's
  // own position.
  if (finger) posFingerFrom = finger->anchoredPosition();
  if (fingerEnd) posFingerTo = fingerEnd->anchoredPosition();
  show(fingerEnd, false);
  show(backButton, true);
  show(skipButton, false);
  posSkyFrom = {0, 0};
  // The sky moves down by what it has beyond the view: a body of 1000 and a sky of 3000 end at y =
  // -2000. With no skyBack the two heights are equal and the travel is 0.
  float skyH = skyBack ? skyBack->rectSize().y : bodyHeight();
  posSkyTo = {0, bodyHeight() - skyH};
  status = kWaitStart;
}

// Builds the rocket inside the holder, then derives the three holder positions of the flight. The
// rocket's own offset within the holder is fixed here; afterwards only the holder moves.
void LaunchScene::buildRocket() {
  if (!rocketHolder) return;
  BuiltRocket built = RocketBuilder::build(rocketTemplates, customRocketTemplates, rocketHolder, {0, 0}, false);
  eng::Node* rocket = built.rocket;
  float c = 0;
  if (rocket) {
    if (auto* fires = rocket->getComponent<RocketFlames>()) {
      // The built flames are handed over before Init() runs; an empty list leaves the component's
      // own flames in place.
      if (!built.flames.empty()) fires->flames = built.flames;
      flames = fires;
      fires->Init();
    }
    if (auto* burn = rocket->getComponent<RocketBurn>()) burn->Init(built.burnImages);
    // Stand the rocket on the container's origin: on its skirt's bottom edge when it has one.
    float h = rocket->rectSize().y;
    // Half the height puts the rocket's bottom edge on the origin, taking its pivot as the centre;
    // this stays in force when there is no skirt.
    c = h / 2;
    if (eng::Node* skirt = RocketBuilder::firstSkirt(rocket)) {
      float skirtH = skirt->rectSize().y, skirtY = skirt->anchoredPosition().y;
      // The h / 2 terms cancel, leaving skirtH - skirtY: with h 400, skirtH 60 and skirtY 20, c is
      // 200 + 60 - 220 = 40.
      c = h / 2 + skirtH - (h / 2 + skirtY);
    }
    rocket->setAnchoredPosition({0, c});
  }
  // The end position uses c scaled by the holder, because c is measured inside it: c 40, scale 0.5
  // and body 1000 give 1020.
  posRocketFrom = rocketHolder->anchoredPosition();
  posRocketCenter = {0, bodyHeight() / 2};
  // Far enough above the top that the rocket's bottom has left the screen.
  posRocketEnd = {0, c * rocketHolder->localScale().y + bodyHeight()};
}

// Takes effect once, as the status check drops further presses. The start button itself goes in
// the next step().
void LaunchScene::PushStart() {
  if (status != kWaitStart) return;
  status = kStartCountDown;
  show(backButton, false);
}

// The launch scene's switches do not freeze the controller: the timeline runs on under the fade.
// Only the first that is taken counts, so skip and back tapped together cannot overwrite where
// the launch came from.
void LaunchScene::leaveFor(bool (*request)()) {
  // A request that returns false leaves `leaving` unset, so a later tap can ask again.
  if (!leaving) leaving = request();
}

// Has no status check, and also serves as the normal end of the timeline, called from kAfter.
void LaunchScene::PushSkip() {
  leaveFor([] { return SceneFlow::fadeTo(SceneNames::kGame); });
}

void LaunchScene::PushBack() {
  leaveFor([] { return SceneFlow::fadeToPrevious(SceneNames::kChoice); });
}

void LaunchScene::MDown(eng::Vec2 v) {
  pressPos = v;
  pressed = true;
  // This flag is never cleared, so one touch before the hint is enough for offerSkipAfterTouch()
  // to show the button in a later frame.
  if (!swipeOpen) touchedEarly = true;
}

void LaunchScene::MDrag(eng::Vec2) {
  if (!swipeOpen) touchedEarly = true;
}

void LaunchScene::MOver(eng::Vec2 v) {
  // Released higher than pressed, by any distance.
  const bool upwards = pressed && v.y - pressPos.y > 0;
  // With the hint on, a release either ignites or gets the hint's voice; it no longer counts as an
  // early touch.
  if (swipeOpen) {
    if (upwards) {
      ignite();
    } else if (snd && hintSound) {
      // A tap or a swipe the wrong way: the hint answers, so the child looks at the finger.
      snd->PlaySoundSE(hintSound);
    }
    return;
  }
  touchedEarly = true;
  pressed = false;
  // Before the hint opens, a swipe ignites only while the go picture is up; in any earlier phase
  // it merely brings up skip.
  if (upwards && status == kCounting && goShown()) ignite();
}

// The finished countdown counts too, which covers the time between its end and the step() that
// opens the hint.
bool LaunchScene::goShown() const {
  return countdown && (countdown->status == Countdown::kGo || countdown->isEnd());
}

// Only closes the input side and sets the status; sound, smoke and the music delay are started by
// kIgnition in the next step().
void LaunchScene::ignite() {
  swipeOpen = false;
  pressed = false;
  // A swipe on the go picture comes before the hint: what the hint would have cleared goes.
  show(skipButton, false);
  if (countdown) countdown->hide();
  status = kIgnition;
}

void LaunchScene::smokeToRocketFoot() {
  if (!smoke || !rocketHolder) return;
  // The smoke lives on the sky, which has scrolled down by as much as the view has climbed.
  float skyY = skyFront ? skyFront->anchoredPosition().y : 0;
  // Subtracting the sky's offset cancels its scroll: holder at 500, offset -20 and sky at -300
  // give 780 on the sky, which is 480 in the view.
  smoke->node()->setAnchoredPosition({0, rocketHolder->anchoredPosition().y + smokeAboveFoot - skyY});
}

// Called only in the phases up to kCounting, so an early touch cannot bring skip back after
// ignition.
void LaunchScene::offerSkipAfterTouch() {
  if (touchedEarly && skipButton && !skipButton->activeSelf()) show(skipButton, true);
}

void LaunchScene::fingerHint(float dt) {
  if (!finger) return;
  phaseTime += dt;
  // With the default times the finger rests until 0.3 s, strokes until 1.1 s, holds until 1.5 s
  // and then starts over.
  float startWait = timeFingerStartWait, move = timeFingerMove, endWait = timeFingerEndWait;
  if (phaseTime <= startWait) {
    finger->setAnchoredPosition(posFingerFrom);
  } else if (phaseTime <= startWait + move) {
    // The share of the stroke: at 0.7 s it is (0.7 - 0.3) / 0.8 = 0.5.
    float t = std::clamp(move > 0 ? (phaseTime - startWait) / move : 1.0f, 0.0f, 1.0f);
    finger->setAnchoredPosition(Easing::easeOut(posFingerFrom, posFingerTo, t));
  } else if (phaseTime <= startWait + move + endWait) {
    finger->setAnchoredPosition(posFingerTo);
  } else {
    phaseTime = 0;
  }
}

void LaunchScene::musicTimer(float dt) {
  // Zero or less means no music is pending, so the change below happens once, on the frame the
  // delay runs out. This timer is driven only from kFlameGrows, so the delay must be above 0 and
  // no longer than timeRocketFireMax.
  if (musicDelay <= 0) return;
  musicDelay -= dt;
  if (musicDelay <= 0) SoundSwitches::changeMusic(asBgm, music);
}

void LaunchScene::setSmokeRate(float perSecond) {
  if (smoke) smoke->setRate(perSecond);
}

void LaunchScene::scroll(float s) {
  if (!skyBack) return;
  // The clamp absorbs the last frame's overshoot. With posSkyTo.y at -2000, s = 0.3 gives y =
  // -600, and a body of 1000 then has its top edge at 1600 on the sky.
  eng::Vec2 p = posSkyFrom + (posSkyTo - posSkyFrom) * std::clamp(s, 0.0f, 1.0f);
  skyBack->setAnchoredPosition(p);
  if (skyFront) skyFront->setAnchoredPosition(p);
  // The height of the view's top edge above the sky's bottom edge.
  float top = bodyHeight() - p.y;
  // Asked on every scroll; a star that has already started ignores the call.
  for (LaunchShootingStar* star : shootingStars) {
    if (star) star->startIfReached(top);
  }
}

// At most one phase change happens per call, and time beyond a phase's end is dropped, not carried
// into the next.
void LaunchScene::step(float dt) {
  auto fire = [this](float power) {
    if (flames) flames->setFire(power);
  };
  switch (status) {
    case kWaitStart:
      offerSkipAfterTouch();
      break;
    case kStartCountDown:
      offerSkipAfterTouch();
      show(startButton, false);
      if (countdown) countdown->startCount();
      status = kCounting;
      break;
    case kCounting:
      offerSkipAfterTouch();
      // A missing countdown is treated like a finished one, so the scene cannot get stuck here.
      if (skipCountdown || !countdown || countdown->isEnd()) {
        show(skipButton, false);
        if (countdown) countdown->hide();
        show(finger, true);
        // Opens the swipe and restarts the hint's clock together, so the finger begins at its
        // resting place.
        swipeOpen = true;
        phaseTime = 0;
        status = kSwipeHint;
      }
      break;
    case kSwipeHint:
      fingerHint(dt);
      break;
    case kIgnition:
      show(finger, false);
      // The rate is zeroed before the node is shown; kFlameGrows then raises it from 1.
      setSmokeRate(0);
      if (smoke) show(smoke->node(), true);
      phaseTime = 0;
      musicDelay = timeMusicAfterSwipe;
      if (snd && ignitionSound) snd->PlaySoundSE(ignitionSound);
      status = kFlameGrows;
      break;
    case kFlameGrows:
      musicTimer(dt);
      // From here to kLeave phaseTime is a share of the phase: 0.02 s of a 2 s phase adds 0.01.
      // The configured durations must therefore not be 0.
      phaseTime += dt / timeRocketFireMax;
      // Climbs from 1 to 100 particles a second: half way through it is 1 + 99 * 0.5 = 50.5.
      setSmokeRate(1 + 99 * std::min(phaseTime, 1.0f));
      fire(phaseTime);
      if (phaseTime >= 1) {
        phaseTime = 0;
        status = kFullFlame;
      }
      break;
    case kFullFlame:
      fire(1);
      phaseTime += dt / timeRocketWait;
      if (phaseTime >= 1) {
        // ignite() hid skip, so it is shown again here, whether or not the screen was touched
        // early.
        show(skipButton, true);
        phaseTime = 0;
        if (snd && liftOffSound) snd->PlaySoundSE(liftOffSound);
        status = kRiseToMiddle;
      }
      break;
    case kRiseToMiddle:
      phaseTime += dt / timeRocketMoveToCenter;
      fire(1);
      if (rocketHolder) {
        rocketHolder->setAnchoredPosition(Easing::easeIn(posRocketFrom, posRocketCenter, std::min(phaseTime, 1.0f)));
      }
      smokeToRocketFoot();
      if (phaseTime >= 1) {
        phaseTime = 0;
        float stay = timeRocketStayInCenter, toEnd = timeRocketMoveToEnd;
        // Splitting the scroll by duration keeps its speed even across both phases: 2.5 s and 1 s
        // give shares of about 0.71 and 0.29, each about 0.29 a second.
        stayShare = stay / (stay + toEnd);
        leaveShare = toEnd / (stay + toEnd);
        status = kClimb;
      }
      break;
    case kClimb:
      phaseTime += dt / timeRocketStayInCenter;
      fire(1);
      // Fades from 100 to 0 by the end of the phase, which is why kLeave no longer moves the smoke
      // source.
      setSmokeRate(100 - 100 * std::min(phaseTime, 1.0f));
      if (rocketHolder) rocketHolder->setAnchoredPosition(posRocketCenter);
      scroll(phaseTime * stayShare);
      // Must follow scroll(), since it reads the sky's new position.
      smokeToRocketFoot();
      if (phaseTime >= 1) {
        phaseTime = 0;
        status = kLeave;
      }
      break;
    case kLeave:
      phaseTime += dt / timeRocketMoveToEnd;
      fire(1);
      if (rocketHolder) {
        float k = std::clamp(phaseTime, 0.0f, 1.0f);
        rocketHolder->setAnchoredPosition(posRocketCenter + (posRocketEnd - posRocketCenter) * k);
      }
      // Picks up where kClimb stopped and reaches the full scroll as the rocket reaches its end
      // position.
      scroll(stayShare + phaseTime * leaveShare);
      if (phaseTime >= 1) {
        phaseTime = 0;
        status = kAfter;
      }
      break;
    case kAfter:
      fire(1);
      // Counts plain seconds again, compared with the duration itself.
      phaseTime += dt;
      if (phaseTime >= timeRocketMoveEndAfter) {
        phaseTime = 0;
        // Set before the switch is asked for, so the request is made once; kDone has no case and
        // the timeline then stands still.
        status = kDone;
        PushSkip();  // on to the game, as skip goes
      }
      break;
    default:
      break;
  }
}

void LaunchScene::update() {
  step(eng::gameTime().deltaTime);
  // The banner check of every scene; the launch never freezes itself.
  controllerUpdate();
}
