// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/rocket_car.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/messages.h"
#include "engine/ui/image.h"
#include "rocket/rocket_flames.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"

namespace {

/// The look whose destination shows its ears when the car comes.
constexpr int kEarLook = 2;
/// The siren is at its loudest inside this share of the layer's height from the middle.
constexpr float kSirenNear = 0.3f;
constexpr float kSirenNearVolume = 0.7f;
constexpr float kSirenFarthest = 0.9f;

}  // namespace

void RocketCar::describe(eng::Schema<RocketCar>& s) {
  describeJourney(s);
  s.field("datas", &RocketCar::datas)
      .field("data2s", &RocketCar::data2s)
      .field("dataInterval", &RocketCar::dataInterval)
      .field("firePos", &RocketCar::firePos)
      .field("mySnd", &RocketCar::mySnd);
}
PLOMET_COMPONENT(RocketCar);

float RocketCar::sirenVolume(float d) {
  return d < kSirenNear ? kSirenNearVolume : 1 - std::min(d, kSirenFarthest);
}

void RocketCar::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 p) {
  SpaceObject::Init(s, parent, p);
  look = pickLook(static_cast<int>(datas.size()));
  posNoInPrehab = look;
  myImg = node()->getComponent<eng::Image>();
  const std::size_t i = static_cast<std::size_t>(look);
  d1 = i < datas.size() ? datas[i] : nullptr;
  d2 = i < data2s.size() ? data2s[i] : nullptr;
  dtintv = d2 && i < dataInterval.size() ? dataInterval[i] : 0;
  dtintvTmp = 0;
  if (myImg && d1) {
    myImg->sprite = d1;
    myImg->setNativeSize();
  }
  if (auto* box = node()->getComponent<eng::BoxCollider>()) box->size = node()->rectSize();
  enterFromSide(node()->rectSize().length());
  node()->setAnchoredPosition(pos);
  node()->setLocalRotation(facing(vec));
  keepUpright(node());
  startJourney(kStartSpeed);
  if (csFire) {
    csFire->Init();
    if (i < firePos.size()) csFire->setPos(0, firePos[i]);
  }
  isSoundOk = scrInfo && scrInfo->csMainSound && scrInfo->csMainSound->isSoundOK();
  isPlayMusic = false;
  if (!mySnd) return;
  auto clip = scrInfo ? scrInfo->getAudioClipFromAry(soundNo, look) : nullptr;
  mySnd->setClip(clip);
  mySnd->setLoop(look < kSirenLooks);
  setSoundVolumeInit();
  if (isSoundOk && clip) mySnd->play();
}

void RocketCar::setSoundVolumeInit() { setSoundVolume(); }

void RocketCar::setSoundVolume() {
  if (!mySnd || look >= kSirenLooks || !scrInfo || scrInfo->panelSizeH <= 0) return;
  mySnd->setVolume(sirenVolume(node()->anchoredPosition().length() / scrInfo->panelSizeH));
}

void RocketCar::lightsStep(float dt) {
  if (!d2 || dtintv <= 0 || !myImg) return;
  dtintvTmp += dt;
  if (dtintvTmp < dtintv) return;
  dtintvTmp -= dtintv;
  myImg->sprite = myImg->sprite == d1 ? d2 : d1;
}

void RocketCar::touch(eng::Collider*) { touchStop(); }

void RocketCar::setRun(bool tf) {
  if (mySnd && !tf && isRun) {
    isPlayMusic = mySnd->isPlaying();
    mySnd->pause();
  } else if (mySnd && tf && !isRun && isPlayMusic) {
    mySnd->unPause();
    isPlayMusic = false;
  }
  SpaceObject::setRun(tf);
}

void RocketCar::makeEndOfPoint() {
  makeDestination(look);
  pointDownTime = kLandingTime;
  if (look == kEarLook && targetPos) eng::sendMessage(targetPos, "pleaseDispEar");
  pointAdd = vec.x >= 0 ? -1.0f : 1.0f;
  bool isObject = false;
  const float h = destinationHeight(isObject);
  pointDownLength = node()->rectSize().y / 2 + h / 2;
  pointReachLength = 2 * h;
}

void RocketCar::moveStep(float dt) {
  switch (mode) {
    case kCruise:
      cruise(dt, kTurnOdds, kTurnMin, kTurnMax);
      bob();
      totalTm -= dt;
      if (totalTm <= 0) {
        makeEndOfPoint();
        mode = kSpiral;
        totalTm = 0;
        upVec = {};
      }
      break;
    case kSpiral: {
      const bool done = spiralStep(dt);
      bob(1 - eng::clamp01(totalTm / pointReachTime));
      if (done) {
        upVec = {};
        mode = kCircle;
      }
      break;
    }
    case kCircle:
      if (circleStep(dt)) {
        pointDeg = pointReachDeg;
        totalTm = 0;
        mode = kApproach;
      }
      break;
    case kApproach: {
      totalTm += dt;
      uR = pointReachLength + (pointDownLength - pointReachLength) * eng::clamp01(totalTm / pointDownTime);
      const float a = pointReachDeg * std::numbers::pi_v<float> / 180;
      pos = eng::Vec2{std::cos(a), std::sin(a)} * uR;
      vec = turned({0, 1}, pointReachDeg);
      if (totalTm >= pointDownTime) mode = kArrived;
      break;
    }
    default:
      break;
  }
}

void RocketCar::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  lightsStep(dt);
  setSoundVolume();
  if (csFire) {
    if (mode >= kApproach) csFire->endFire();
    else csFire->setFireGradually(speedPer);
  }
  if (uSpeedWaitTime > 0) {
    uSpeedWaitTime -= dt;
  } else {
    faceTowards(node(), vec, dt);
    speedChange(dt);
    moveStep(dt);
  }
  // Landed cars keep their wheels on the ground whichever way they face.
  if (mode < kApproach) keepUpright(node());
  else node()->setLocalScale({1, 1, 1});
  node()->setAnchoredPosition((mode <= kCruise ? pos : destination() + pos) + upVec);
}

void RocketCar::MyDestroy() {
  if (mySnd) mySnd->stop();
  DestinationVehicle::MyDestroy();
}
