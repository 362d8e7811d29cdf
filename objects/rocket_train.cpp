// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/rocket_train.h"

#include <algorithm>
#include <random>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "frame/screen_info.h"
#include "objects/train_smoke.h"
#include "rocket/rocket_flames.h"

namespace eng {

bool FieldCodec<TrainLooks>::read(const nlohmann::json& j, TrainLooks& out, FieldReader& r) {
  if (!j.is_object()) return r.fail(typeName());
  const std::pair<const char*, std::shared_ptr<Sprite>*> parts[] = {
      {"spTop", &out.spTop}, {"spMid", &out.spMid}, {"spBtm", &out.spBtm}, {"spFire", &out.spFire}};
  for (const auto& [key, slot] : parts) {
    const auto it = j.find(key);
    if (it == j.end()) continue;
    r.pushPath(key);
    const bool ok = FieldCodec<std::shared_ptr<Sprite>>::read(*it, *slot, r);
    r.popPath();
    if (!ok) return false;
  }
  return true;
}

nlohmann::json FieldCodec<TrainLooks>::write(const TrainLooks& v) {
  using Codec = FieldCodec<std::shared_ptr<Sprite>>;
  return {{"spTop", Codec::write(v.spTop)},
          {"spMid", Codec::write(v.spMid)},
          {"spBtm", Codec::write(v.spBtm)},
          {"spFire", Codec::write(v.spFire)}};
}

}  // namespace eng

namespace {

/// A middle car made after the model: its rectangle and its picture.
eng::Node* copyCar(const eng::Node& model, eng::Node* parent, std::string name) {
  eng::Node* car = parent->createChild(std::move(name));
  car->setAnchors(model.anchorMin(), model.anchorMax());
  car->setPivot(model.pivot());
  car->setSizeDelta(model.sizeDelta());
  car->setAnchoredPosition(model.anchoredPosition());
  if (const auto* from = model.getComponent<eng::Image>()) {
    auto* img = car->addComponent<eng::Image>();
    img->sprite = from->sprite;
    img->color = from->color;
    img->raycastTarget = from->raycastTarget;
  }
  return car;
}

}  // namespace

void RocketTrain::describe(eng::Schema<RocketTrain>& s) {
  describeJourney(s);
  s.field("datas", &RocketTrain::datas)
      .field("trainTop", &RocketTrain::trainTop)
      .field("trainMid", &RocketTrain::trainMid)
      .field("trainBtm", &RocketTrain::trainBtm)
      .field("trainFire", &RocketTrain::trainFire)
      .field("csTrainSmoke", &RocketTrain::csTrainSmoke);
}
PLOMET_COMPONENT(RocketTrain);

void RocketTrain::setSprite(eng::Node* rec, const std::shared_ptr<eng::Sprite>& sp) {
  if (!rec || !sp) return;
  if (auto* img = rec->getComponent<eng::Image>()) {
    img->sprite = sp;
    img->setNativeSize();
  }
}

void RocketTrain::makeCars() {
  std::uniform_int_distribution<int> extra(1, 3);
  trainCount = 2 + extra(eng::runtime().random);
  trains.assign(1, trainTop);
  for (int i = 1; i < trainCount - 1; ++i) {
    trains.push_back(trainMid ? copyCar(*trainMid, trainMid->parent(), "car" + std::to_string(i)) : nullptr);
  }
  trains.push_back(trainBtm);
  if (trainMid) {
    trainMid->destroyImmediate();
    trainMid = nullptr;
  }
  trainLengthW.clear();
  for (eng::Node* car : trains) trainLengthW.push_back(car ? car->rectSize().x : 0);
}

void RocketTrain::Init(ScreenInfo* s, eng::Node* parent, eng::Vec2 p) {
  SpaceObject::Init(s, parent, p);
  look = pickLook(static_cast<int>(datas.size()));
  posNoInPrehab = look;
  if (!datas.empty()) {
    const TrainLooks& set = datas[static_cast<std::size_t>(look)];
    setSprite(trainTop, set.spTop);
    setSprite(trainMid, set.spMid);
    setSprite(trainBtm, set.spBtm);
    setSprite(trainFire, set.spFire);
  }
  // The touch box covers the engine, the part a child aims at.
  if (auto* box = node()->getComponent<eng::BoxCollider>(); box && trainTop) box->size = trainTop->rectSize();
  makeCars();
  enterFromSide(trainTop ? trainTop->rectSize().length() : 0);
  node()->setAnchoredPosition(pos);
  const eng::Quat face = facing(vec);
  for (std::size_t i = 0; i < trains.size(); ++i) {
    eng::Node* car = trains[i];
    if (!car) continue;
    eng::Vec2 at;
    if (i > 0 && trains[i - 1]) at = trains[i - 1]->anchoredPosition() - vec * (trainLengthW[i - 1] / 2 + trainLengthW[i] / 2);
    car->setAnchoredPosition(at);
    car->setLocalRotation(face);
    car->setLocalScale({1, 1, 1});
    car->setAsFirstSibling();
  }
  posBk = pos;
  trainsMove(vec, pos, posBk);
  startJourney(kStartSpeed);
  if (csFire) csFire->Init();
  isOldTrain = look >= kFirstSteamLook;
  if (csTrainSmoke) csTrainSmoke->Init();
  if (scrInfo) scrInfo->PlayOneShot(soundNo, kSoundArrival);
}

void RocketTrain::trainsMove(eng::Vec2 v, eng::Vec2 p, eng::Vec2 pBk) {
  if (trains.empty() || !trains[0]) return;
  faceTowards(trains[0], v, eng::gameTime().deltaTime);
  for (std::size_t i = 1; i < trains.size(); ++i) {
    eng::Node* car = trains[i];
    eng::Node* front = trains[i - 1];
    if (!car || !front) continue;
    car->setAnchoredPosition(car->anchoredPosition() - (p - pBk));
    const eng::Vec3 f = front->localRotation().rotate({-1, 0, 0});
    const eng::Vec2 coupling = front->anchoredPosition() - eng::Vec2{f.x, f.y} * (trainLengthW[i - 1] / 2);
    const eng::Vec2 away = (car->anchoredPosition() - coupling).normalized();
    car->setAnchoredPosition(coupling + away * (trainLengthW[i] / 2));
    car->setLocalRotation(facing(coupling - car->anchoredPosition()));
  }
  for (eng::Node* car : trains) keepUpright(car);
}

void RocketTrain::touch(eng::Collider*) {
  if (uSpeedWaitTime > 0) {
    uSpeedWaitTime = 0;
    return;
  }
  maxTouch = mode == kArrived ? 1 : (isOldTrain ? 3 : 2);
  std::uniform_int_distribution<int> pick(0, maxTouch - 1);
  switch (pick(eng::runtime().random)) {
    case 0:
      if (scrInfo) scrInfo->PlayOneShot2(soundNo, isOldTrain ? kSoundWhistle : kSoundHorn);
      break;
    case 1:
      touchStop();
      break;
    default:
      if (csTrainSmoke) csTrainSmoke->Anime();
      break;
  }
}

void RocketTrain::makeEndOfPoint() {
  makeDestination(look);
  pointAdd = 1;
  bool isObject = false;
  const float h = destinationHeight(isObject);
  pointReachLength = (trainTop ? trainTop->rectSize().y / 2 : 0) + h / 2 + (isObject ? kParkGap : 0);
}

void RocketTrain::moveStep(float dt) {
  switch (mode) {
    case kCruise:
      posBk = pos;
      cruise(dt, kTurnOdds, kTurnMin, kTurnMax);
      totalTm -= dt;
      if (totalTm <= 0) {
        // From here pos is relative to the destination, which lies where the train's node
        // is: the cars stay where they are.
        makeEndOfPoint();
        posBk = pos;
        mode = kSpiral;
        totalTm = 0;
      }
      break;
    case kSpiral:
      if (spiralStep(dt)) {
        uD1 = 0;
        speedPer = kCircleSpeed;
        mode = kCircle;
      }
      break;
    case kCircle: {
      const float before = pointDeg;
      circleStep(dt);
      uD1 += pointDeg - before;
      if (std::abs(uD1) >= 360) mode = kApproach;
      break;
    }
    case kApproach:
      if (circleStep(dt)) {
        pointDeg = pointReachDeg;
        mode = kArrived;
        totalTm = 0;
      }
      break;
    default:
      break;
  }
}

void RocketTrain::frameStep() {
  if (!isRun) return;
  const float dt = eng::gameTime().deltaTime;
  if (csFire) {
    if (mode == kArrived) csFire->endFire();
    else csFire->setFireGradually(speedPer);
  }
  if (csTrainSmoke) csTrainSmoke->step(dt);
  if (uSpeedWaitTime > 0) {
    uSpeedWaitTime -= dt;
    return;
  }
  const int before = mode;
  moveStep(dt);
  if (before <= kApproach) {
    node()->setAnchoredPosition(mode <= kCruise ? pos : destination() + pos);
    trainsMove(vec, pos, posBk);
  } else {
    node()->setAnchoredPosition(destination() + pos);
  }
}
