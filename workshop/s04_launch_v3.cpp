// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/s04_launch_v3.h"

#include <algorithm>

#include "app/android_info.h"
#include "catalog/app_define.h"
#include "catalog/app_file_rocket.h"
#include "engine/particles/particle_emitter.h"
#include "engine/runtime/runtime.h"
#include "game/rocket_burn_ctrl.h"
#include "game/rocket_fires.h"
#include "game/rocket_hit.h"
#include "sound/main_sound.h"
#include "workshop/count_down_ctrl.h"
#include "workshop/shooting_star_ctrl.h"

// Drives the launch as a timeline of phases held in status, which step advances and update calls
// once a frame. PushStart and the upward swipe only move status on, and step acts on it at its
// next call. start has to come first, since it builds the rocket and records the points between
// which the finger, the rocket and the sky later move. The timed phases share tm, so it is set
// back to 0 before each of them.
void S04LaunchV3::describe(eng::Schema<S04LaunchV3>& s) {
  describeCommon(s);
  s.field("recBackGroundB", &S04LaunchV3::recBackGroundB)
      .field("recBackGroundF", &S04LaunchV3::recBackGroundF)
      .field("recRocket", &S04LaunchV3::recRocket)
      .field("btnStart", &S04LaunchV3::btnStart)
      .field("imgFinger", &S04LaunchV3::imgFinger)
      .field("imgFingerEnd", &S04LaunchV3::imgFingerEnd)
      .field("btnBack", &S04LaunchV3::btnBack)
      .field("btnSkip", &S04LaunchV3::btnSkip)
      .field("bgm", &S04LaunchV3::bgm)
      .field("seInjection", &S04LaunchV3::seInjection)
      .field("seLiftOff", &S04LaunchV3::seLiftOff)
      .field("csCntDown", &S04LaunchV3::csCntDown)
      .field("csSSCtrl", &S04LaunchV3::csSSCtrl)
      .field("particleSmoke", &S04LaunchV3::particleSmoke)
      .field("prehabRockets", &S04LaunchV3::prehabRockets)
      .field("prehabCustomRockets", &S04LaunchV3::prehabCustomRockets)
      .field("isCountDownSkip", &S04LaunchV3::isCountDownSkip)
      .field("timeBgmStartAfterFinger", &S04LaunchV3::timeBgmStartAfterFinger)
      .field("timeFingerStartWait", &S04LaunchV3::timeFingerStartWait)
      .field("timeFingerMove", &S04LaunchV3::timeFingerMove)
      .field("timeFingerEndWait", &S04LaunchV3::timeFingerEndWait)
      .field("timeRocketFireMax", &S04LaunchV3::timeRocketFireMax)
      .field("timeRocketWait", &S04LaunchV3::timeRocketWait)
      .field("timeRocketMoveToCenter", &S04LaunchV3::timeRocketMoveToCenter)
      .field("timeRocketStayInCenter", &S04LaunchV3::timeRocketStayInCenter)
      .field("timeRocketMoveToEnd", &S04LaunchV3::timeRocketMoveToEnd)
      .field("timeRocketMoveEndAfter", &S04LaunchV3::timeRocketMoveEndAfter)
      .message("PushStart", &S04LaunchV3::PushStart)
      .message("PushSkip", &S04LaunchV3::PushSkip)
      .message("PushBack", &S04LaunchV3::PushBack)
      .message("MDown", &S04LaunchV3::MDown)
      .message("MDrag", &S04LaunchV3::MDrag)
      .message("MOver", &S04LaunchV3::MOver);
}
PLOMET_COMPONENT(S04LaunchV3);

namespace {
void show(eng::Node* n, bool on) {
  if (n) n->setActive(on);
}
}  // namespace

float S04LaunchV3::bodyHeight() const { return panelBody ? panelBody->rectSize().y : eng::Canvas::kDesignHeight; }

void S04LaunchV3::start() {
  // This scene has no tap effect and no back key: back is a button until start is pressed.
  controllerStart({.bgmNo = AppDefine::Bgm_Launch, .usesTapEffect = false, .backKey = false});
  buildRocket();
  // The smoke waits hidden, its rate 0 in the scene, until ignition.
  if (particleSmoke) show(particleSmoke->node(), false);
  if (csCntDown) csCntDown->Init(scrInfo);
  for (shootingStarCtrl* s : csSSCtrl) {
    if (s) s->Init();
  }
  show(imgFinger, false);
  // The scene's own placement gives the swipe its two ends; imgFingerEnd is only a marker, read
  // here and then hidden.
  if (imgFinger) posFingerFrom = imgFinger->anchoredPosition();
  if (imgFingerEnd) posFingerTo = imgFingerEnd->anchoredPosition();
  show(imgFingerEnd, false);
  show(btnBack, true);
  show(btnSkip, false);
  posBackGroundFrom = {0, 0};
  float skyH = recBackGroundB ? recBackGroundB->rectSize().y : bodyHeight();
  // A body 1000 high with a sky of 3000 gives y = -2000, which brings the sky's top edge down to
  // the view's. With no sky the two heights are equal and the travel is 0.
  posBackGroundTo = {0, bodyHeight() - skyH};
  status = kWaitStart;
}

void S04LaunchV3::buildRocket() {
  if (!recRocket) return;
  BuiltRocket built = AppFileRocket::makeRocket(prehabRockets, prehabCustomRockets, recRocket, {0, 0}, false);
  eng::Node* rocket = built.rect;
  float c = 0;
  if (rocket) {
    if (auto* hit = rocket->getComponent<rocketHit>()) hit->setEnabled(false);
    if (auto* fires = rocket->getComponent<rocketFires>()) {
      // Set before Init, so that it runs with the flames of the rocket just built; without any,
      // the component keeps its own list.
      if (!built.flames.empty()) fires->recFire = built.flames;
      csRocketFire = fires;
      fires->Init();
    }
    if (auto* burn = rocket->getComponent<rocketBurnCtrl>()) burn->Init(built.burnImages);
    // Stand the rocket on the container's origin: on its skirt's bottom edge when it has one.
    float h = rocket->rectSize().y;
    c = h / 2;
    if (eng::Node* skirt = AppFileRocket::getRocketPartsSkirts(rocket)) {
      float skirtH = skirt->rectSize().y, skirtY = skirt->anchoredPosition().y;
      // The two h / 2 terms cancel, which leaves skirtH - skirtY: a skirt 100 high at y 30 gives
      // 70, whatever the rocket's height.
      c = h / 2 + skirtH - (h / 2 + skirtY);
    }
    rocket->setAnchoredPosition({0, c});
  }
  // The timeline moves the container, not the rocket built into it, so the container's place in
  // the scene is the pad.
  posRocketFrom = recRocket->anchoredPosition();
  posRocketCenter = {0, bodyHeight() / 2};
  // Far enough above the top that the rocket's bottom has left the screen.
  posRocketEnd = {0, c * recRocket->localScale().y + bodyHeight()};
}

void S04LaunchV3::PushStart() {
  // Only the first press counts, so a later one can't restart the countdown.
  if (status != kWaitStart) return;
  status = kStartCountDown;
  show(btnBack, false);
}

// The launch scene's switches do not freeze the controller: the timeline runs on under the fade.
void S04LaunchV3::PushSkip() { AndroidInfo::goScene(AppDefine::Scene_Game); }

void S04LaunchV3::PushBack() { AndroidInfo::goScene2(AppDefine::Scene_Choice); }

void S04LaunchV3::MDown(eng::Vec2 v) {
  if (isTouchOk) {
    tVbk = v;
    // Marks a press made while the swipe is allowed. A finger already down when the hint appears
    // has not set it, so its release doesn't ignite and a new press is needed.
    isTouch = true;
  } else {
    isSkipTouch = true;
  }
}

void S04LaunchV3::MDrag(eng::Vec2) {
  if (!isTouchOk) isSkipTouch = true;
}

void S04LaunchV3::MOver(eng::Vec2 v) {
  if (!isTouchOk) {
    isSkipTouch = true;
  } else if (isTouch && v.y - tVbk.y > 0) {
    // Released higher than pressed, by any distance: ignition.
    isTouchOk = false;
    status = kIgnition;
  }
}

// Offers skip after an early touch. step calls this only up to the end of the countdown, so the
// button hidden there stays hidden until lift-off.
void S04LaunchV3::skipCheck() {
  if (isSkipTouch && btnSkip && !btnSkip->activeSelf()) show(btnSkip, true);
}

void S04LaunchV3::fingerHint(float dt) {
  if (!imgFinger) return;
  tm += dt;
  float startWait = timeFingerStartWait, move = timeFingerMove, endWait = timeFingerEndWait;
  if (tm <= startWait) {
    imgFinger->setAnchoredPosition(posFingerFrom);
  } else if (tm <= startWait + move) {
    float t = std::clamp(move > 0 ? (tm - startWait) / move : 1.0f, 0.0f, 1.0f);
    imgFinger->setAnchoredPosition(AndroidInfo::myLerp3(posFingerFrom, posFingerTo, t));
  } else if (tm <= startWait + move + endWait) {
    imgFinger->setAnchoredPosition(posFingerTo);
  } else {
    tm = 0;
  }
}

// Starts the music once, as tmBgm runs out; 0 or less means nothing is due. Only kFlameGrows calls
// this, so the delay has to be above 0 and end within that phase: by default 0.5 of 1 second.
void S04LaunchV3::musicTimer(float dt) {
  if (tmBgm <= 0) return;
  tmBgm -= dt;
  if (tmBgm <= 0) AndroidInfo::bgmChange(asBgm, bgm);
}

void S04LaunchV3::setSmokeRate(float perSecond) {
  if (particleSmoke) particleSmoke->setRate(perSecond);
}

void S04LaunchV3::scroll(float s) {
  if (!recBackGroundB) return;
  // The clamp holds the sky at its end when the last frame overshoots: a share of 1.02 counts as
  // 1.
  eng::Vec2 p = posBackGroundFrom + (posBackGroundTo - posBackGroundFrom) * std::clamp(s, 0.0f, 1.0f);
  recBackGroundB->setAnchoredPosition(p);
  if (recBackGroundF) recBackGroundF->setAnchoredPosition(p);
  // The height of the view's top edge above the sky's bottom edge.
  float top = bodyHeight() - p.y;
  for (shootingStarCtrl* star : csSSCtrl) {
    if (star) star->checkMove(top);
  }
}

void S04LaunchV3::step(float dt) {
  auto fire = [this](float pow) {
    if (csRocketFire) csRocketFire->setFire(pow);
  };
  switch (status) {
    case kWaitStart:
      skipCheck();
      break;
    case kStartCountDown:
      skipCheck();
      show(btnStart, false);
      if (csCntDown) csCntDown->CountDownStart();
      status = kCounting;
      break;
    case kCounting:
      skipCheck();
      if (isCountDownSkip || !csCntDown || csCntDown->isEnd()) {
        show(btnSkip, false);
        if (csCntDown) csCntDown->hyde();
        show(imgFinger, true);
        isTouchOk = true;
        tm = 0;
        status = kSwipeHint;
      }
      break;
    case kSwipeHint:
      fingerHint(dt);
      break;
    case kIgnition:
      show(imgFinger, false);
      // The rate is 0 before the node is shown, so smoke waits until kFlameGrows raises it.
      setSmokeRate(0);
      if (particleSmoke) show(particleSmoke->node(), true);
      tm = 0;
      tmBgm = timeBgmStartAfterFinger;
      if (snd && seInjection) snd->PlaySoundSE(seInjection);
      status = kFlameGrows;
      break;
    case kFlameGrows:
      musicTimer(dt);
      // From here to kLeave tm is a share of the phase, not seconds. Halfway, the smoke rate is 1
      // + 99 * 0.5 = 50.5.
      tm += dt / timeRocketFireMax;
      setSmokeRate(1 + 99 * std::min(tm, 1.0f));
      fire(tm);
      if (tm >= 1) {
        tm = 0;
        status = kFullFlame;
      }
      break;
    case kFullFlame:
      fire(1);
      tm += dt / timeRocketWait;
      if (tm >= 1) {
        show(btnSkip, true);
        tm = 0;
        if (snd && seLiftOff) snd->PlaySoundSE(seLiftOff);
        status = kRiseToMiddle;
      }
      break;
    case kRiseToMiddle:
      tm += dt / timeRocketMoveToCenter;
      fire(1);
      if (recRocket) recRocket->setAnchoredPosition(AndroidInfo::myLerp2(posRocketFrom, posRocketCenter, std::min(tm, 1.0f)));
      if (tm >= 1) {
        tm = 0;
        float stay = timeRocketStayInCenter, toEnd = timeRocketMoveToEnd;
        // Splits the sky's travel by time, so that it scrolls at one speed through both phases:
        // 2.5 and 1 seconds give shares of 2.5 / 3.5 = 0.714 and 0.286, and both come to 0.286 a
        // second.
        perRCW = stay / (stay + toEnd);
        perRCM = toEnd / (stay + toEnd);
        status = kClimb;
      }
      break;
    case kClimb:
      tm += dt / timeRocketStayInCenter;
      fire(1);
      setSmokeRate(100 - 100 * std::min(tm, 1.0f));
      // The rocket stands still while the sky moves down behind it, which looks like climbing.
      if (recRocket) recRocket->setAnchoredPosition(posRocketCenter);
      scroll(tm * perRCW);
      if (tm >= 1) {
        tm = 0;
        status = kLeave;
      }
      break;
    case kLeave:
      tm += dt / timeRocketMoveToEnd;
      fire(1);
      if (recRocket) {
        float k = std::clamp(tm, 0.0f, 1.0f);
        recRocket->setAnchoredPosition(posRocketCenter + (posRocketEnd - posRocketCenter) * k);
      }
      // Carries on from the share kClimb covered: halfway, 0.714 + 0.5 * 0.286 = 0.857.
      scroll(perRCW + tm * perRCM);
      if (tm >= 1) {
        tm = 0;
        status = kAfter;
      }
      break;
    case kAfter:
      fire(1);
      tm += dt;
      if (tm >= timeRocketMoveEndAfter) {
        tm = 0;
        // kDone falls to the default case, so the switch to the game is requested once.
        status = kDone;
        AndroidInfo::goScene(AppDefine::Scene_Game);
      }
      break;
    default:
      break;
  }
}

void S04LaunchV3::update() {
  step(eng::gameTime().deltaTime);
  // The banner check of every scene; the launch never freezes itself.
  controllerUpdate();
}
