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

void LaunchScene::describe(eng::Schema<LaunchScene>& s) {
  describeCommon(s);
  s.field("recBackGroundB", &LaunchScene::recBackGroundB)
      .field("recBackGroundF", &LaunchScene::recBackGroundF)
      .field("recRocket", &LaunchScene::recRocket)
      .field("btnStart", &LaunchScene::btnStart)
      .field("imgFinger", &LaunchScene::imgFinger)
      .field("imgFingerEnd", &LaunchScene::imgFingerEnd)
      .field("btnBack", &LaunchScene::btnBack)
      .field("btnSkip", &LaunchScene::btnSkip)
      .field("bgm", &LaunchScene::bgm)
      .field("seInjection", &LaunchScene::seInjection)
      .field("seLiftOff", &LaunchScene::seLiftOff)
      .field("csCntDown", &LaunchScene::csCntDown)
      .field("csSSCtrl", &LaunchScene::csSSCtrl)
      .field("particleSmoke", &LaunchScene::particleSmoke)
      .field("prehabRockets", &LaunchScene::prehabRockets)
      .field("prehabCustomRockets", &LaunchScene::prehabCustomRockets)
      .field("isCountDownSkip", &LaunchScene::isCountDownSkip)
      .field("timeBgmStartAfterFinger", &LaunchScene::timeBgmStartAfterFinger)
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

float LaunchScene::bodyHeight() const { return panelBody ? panelBody->rectSize().y : eng::Canvas::kDesignHeight; }

void LaunchScene::start() {
  // This scene has no tap effect and no back key: back is a button until start is pressed.
  controllerStart({.bgmNo = MusicNumbers::kLaunch, .usesTapEffect = false, .backKey = false});
  buildRocket();
  // The smoke waits hidden, its rate 0 in the scene, until ignition.
  if (particleSmoke) show(particleSmoke->node(), false);
  if (csCntDown) csCntDown->Init(scrInfo);
  for (LaunchShootingStar* s : csSSCtrl) {
    if (s) s->Init();
  }
  show(imgFinger, false);
  if (imgFinger) posFingerFrom = imgFinger->anchoredPosition();
  if (imgFingerEnd) posFingerTo = imgFingerEnd->anchoredPosition();
  show(imgFingerEnd, false);
  show(btnBack, true);
  show(btnSkip, false);
  posBackGroundFrom = {0, 0};
  float skyH = recBackGroundB ? recBackGroundB->rectSize().y : bodyHeight();
  posBackGroundTo = {0, bodyHeight() - skyH};
  status = kWaitStart;
}

void LaunchScene::buildRocket() {
  if (!recRocket) return;
  BuiltRocket built = RocketBuilder::build(prehabRockets, prehabCustomRockets, recRocket, {0, 0}, false);
  eng::Node* rocket = built.rocket;
  float c = 0;
  if (rocket) {
    if (auto* fires = rocket->getComponent<RocketFlames>()) {
      if (!built.flames.empty()) fires->flames = built.flames;
      csRocketFire = fires;
      fires->Init();
    }
    if (auto* burn = rocket->getComponent<RocketBurn>()) burn->Init(built.burnImages);
    // Stand the rocket on the container's origin: on its skirt's bottom edge when it has one.
    float h = rocket->rectSize().y;
    c = h / 2;
    if (eng::Node* skirt = RocketBuilder::firstSkirt(rocket)) {
      float skirtH = skirt->rectSize().y, skirtY = skirt->anchoredPosition().y;
      c = h / 2 + skirtH - (h / 2 + skirtY);
    }
    rocket->setAnchoredPosition({0, c});
  }
  posRocketFrom = recRocket->anchoredPosition();
  posRocketCenter = {0, bodyHeight() / 2};
  // Far enough above the top that the rocket's bottom has left the screen.
  posRocketEnd = {0, c * recRocket->localScale().y + bodyHeight()};
}

void LaunchScene::PushStart() {
  if (status != kWaitStart) return;
  status = kStartCountDown;
  show(btnBack, false);
}

// The launch scene's switches do not freeze the controller: the timeline runs on under the fade.
void LaunchScene::PushSkip() { SceneFlow::fadeTo(SceneNames::kGame); }

void LaunchScene::PushBack() { SceneFlow::fadeToPrevious(SceneNames::kChoice); }

void LaunchScene::MDown(eng::Vec2 v) {
  if (isTouchOk) {
    tVbk = v;
    isTouch = true;
  } else {
    isSkipTouch = true;
  }
}

void LaunchScene::MDrag(eng::Vec2) {
  if (!isTouchOk) isSkipTouch = true;
}

void LaunchScene::MOver(eng::Vec2 v) {
  if (!isTouchOk) {
    isSkipTouch = true;
  } else if (isTouch && v.y - tVbk.y > 0) {
    // Released higher than pressed, by any distance: ignition.
    isTouchOk = false;
    status = kIgnition;
  }
}

void LaunchScene::skipCheck() {
  if (isSkipTouch && btnSkip && !btnSkip->activeSelf()) show(btnSkip, true);
}

void LaunchScene::fingerHint(float dt) {
  if (!imgFinger) return;
  tm += dt;
  float startWait = timeFingerStartWait, move = timeFingerMove, endWait = timeFingerEndWait;
  if (tm <= startWait) {
    imgFinger->setAnchoredPosition(posFingerFrom);
  } else if (tm <= startWait + move) {
    float t = std::clamp(move > 0 ? (tm - startWait) / move : 1.0f, 0.0f, 1.0f);
    imgFinger->setAnchoredPosition(Easing::easeOut(posFingerFrom, posFingerTo, t));
  } else if (tm <= startWait + move + endWait) {
    imgFinger->setAnchoredPosition(posFingerTo);
  } else {
    tm = 0;
  }
}

void LaunchScene::musicTimer(float dt) {
  if (tmBgm <= 0) return;
  tmBgm -= dt;
  if (tmBgm <= 0) SoundSwitches::changeMusic(asBgm, bgm);
}

void LaunchScene::setSmokeRate(float perSecond) {
  if (particleSmoke) particleSmoke->setRate(perSecond);
}

void LaunchScene::scroll(float s) {
  if (!recBackGroundB) return;
  eng::Vec2 p = posBackGroundFrom + (posBackGroundTo - posBackGroundFrom) * std::clamp(s, 0.0f, 1.0f);
  recBackGroundB->setAnchoredPosition(p);
  if (recBackGroundF) recBackGroundF->setAnchoredPosition(p);
  // The height of the view's top edge above the sky's bottom edge.
  float top = bodyHeight() - p.y;
  for (LaunchShootingStar* star : csSSCtrl) {
    if (star) star->checkMove(top);
  }
}

void LaunchScene::step(float dt) {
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
      setSmokeRate(0);
      if (particleSmoke) show(particleSmoke->node(), true);
      tm = 0;
      tmBgm = timeBgmStartAfterFinger;
      if (snd && seInjection) snd->PlaySoundSE(seInjection);
      status = kFlameGrows;
      break;
    case kFlameGrows:
      musicTimer(dt);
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
      if (recRocket) recRocket->setAnchoredPosition(Easing::easeIn(posRocketFrom, posRocketCenter, std::min(tm, 1.0f)));
      if (tm >= 1) {
        tm = 0;
        float stay = timeRocketStayInCenter, toEnd = timeRocketMoveToEnd;
        perRCW = stay / (stay + toEnd);
        perRCM = toEnd / (stay + toEnd);
        status = kClimb;
      }
      break;
    case kClimb:
      tm += dt / timeRocketStayInCenter;
      fire(1);
      setSmokeRate(100 - 100 * std::min(tm, 1.0f));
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
        status = kDone;
        SceneFlow::fadeTo(SceneNames::kGame);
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
