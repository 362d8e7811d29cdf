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

// Turns sprite names in scene data into train looks, then builds and drives a train of three to
// five cars. setUp picks a look, sets the pictures, makes the cars and lines them up behind the
// engine. Each frame moveStep advances the journey from cruise through spiral, circle and approach
// to arrival, frameStep places the node, and moveCars pulls the chain after it. The car positions
// are relative to that moving node, so previousPos and pos must describe the same frame's shift in
// the same coordinates. The entries of cars and carLengths share one index, with the engine at 0.
bool FieldCodec<TrainLooks>::read(const nlohmann::json& j, TrainLooks& out, FieldReader& r) {
  if (!j.is_object()) return r.fail(typeName());
  const std::pair<const char*, std::shared_ptr<Sprite>*> parts[] = {
      {"engine", &out.engine}, {"middle", &out.middle}, {"last", &out.last}, {"flame", &out.flame}};
  for (const auto& [key, slot] : parts) {
    const auto it = j.find(key);
    // A missing key is no error: that slot keeps whatever `out` held before.
    if (it == j.end()) continue;
    r.pushPath(key);
    const bool ok = FieldCodec<std::shared_ptr<Sprite>>::read(*it, *slot, r);
    // The path is popped before the result is tested, so a failed read leaves the reader's path
    // balanced too.
    r.popPath();
    if (!ok) return false;
  }
  return true;
}

nlohmann::json FieldCodec<TrainLooks>::write(const TrainLooks& v) {
  using Codec = FieldCodec<std::shared_ptr<Sprite>>;
  return {{"engine", Codec::write(v.engine)},
          {"middle", Codec::write(v.middle)},
          {"last", Codec::write(v.last)},
          {"flame", Codec::write(v.flame)}};
}

}  // namespace eng

namespace {

/// A middle car made after the model: its rectangle and its picture.
eng::Node* copyCar(const eng::Node& model, eng::Node* parent, std::string name) {
  // Rotation and scale are not copied; setUp sets them for each car when it lines up the chain.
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
  s.field("looks", &RocketTrain::looks)
      .field("engineCar", &RocketTrain::engineCar)
      .field("middleCar", &RocketTrain::middleCar)
      .field("lastCar", &RocketTrain::lastCar)
      .field("flame", &RocketTrain::flame)
      .field("smoke", &RocketTrain::smoke);
}
PLOMET_COMPONENT(RocketTrain);

void RocketTrain::setPicture(eng::Node* part, const std::shared_ptr<eng::Sprite>& sprite) {
  // A look without a sprite for this part leaves the part's own picture and size alone.
  if (!part || !sprite) return;
  if (auto* img = part->getComponent<eng::Image>()) {
    img->sprite = sprite;
    img->setNativeSize();
  }
}

void RocketTrain::makeCars() {
  std::uniform_int_distribution<int> extra(1, 3);
  // The draw adds one to three middle cars to the engine and last car. A draw of 2 gives carCount
  // 4: the loop runs for i = 1 and 2, and the last car lands at index 3.
  carCount = 2 + extra(eng::runtime().random);
  cars.assign(1, engineCar);
  for (int i = 1; i < carCount - 1; ++i) {
    // Without a model the slot is filled with null rather than left out, so positions in the chain
    // still match carCount.
    cars.push_back(middleCar ? copyCar(*middleCar, middleCar->parent(), "car" + std::to_string(i))
                             : nullptr);
  }
  cars.push_back(lastCar);
  // The model only serves as a pattern and would otherwise remain as an extra car. It goes after
  // the loop because the copies read its rectangle, picture and parent.
  if (middleCar) {
    middleCar->destroyImmediate();
    middleCar = nullptr;
  }
  // Lengths are measured once, here, so a later change of a car's picture or size would leave the
  // couplings in the wrong place.
  carLengths.clear();
  for (eng::Node* car : cars) carLengths.push_back(car ? car->rectSize().x : 0);
}

void RocketTrain::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 p) {
  SpaceObject::setUp(info, parent, p);
  look = pickLook(static_cast<int>(looks.size()));
  variant = look;
  if (!looks.empty()) {
    const TrainLooks& set = looks[static_cast<std::size_t>(look)];
    setPicture(engineCar, set.engine);
    setPicture(middleCar, set.middle);
    setPicture(lastCar, set.last);
    setPicture(flame, set.flame);
  }
  // The touch box covers the engine, the part a child aims at.
  if (auto* box = node()->getComponent<eng::BoxCollider>(); box && engineCar)
    box->size = engineCar->rectSize();
  // The pictures must be set by now: makeCars copies the middle car's sprite and size and measures
  // each car's length.
  makeCars();
  enterFromSide(engineCar ? engineCar->rectSize().length() : 0);
  node()->setAnchoredPosition(pos);
  const eng::Quat face = facing(direction);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    eng::Node* car = cars[i];
    if (!car) continue;
    // The engine keeps the default position at the node. Each further car lies behind the one
    // before by half of both lengths: an engine 100 long and a car 60 long have their centres 80
    // apart.
    eng::Vec2 at;
    if (i > 0 && cars[i - 1])
      at =
          cars[i - 1]->anchoredPosition() - direction * (carLengths[i - 1] / 2 + carLengths[i] / 2);
    car->setAnchoredPosition(at);
    car->setLocalRotation(face);
    car->setLocalScale({1, 1, 1});
    // Each car goes in front of its siblings in turn, so the last car ends up first in the order
    // and the engine comes after all the other cars.
    car->setAsFirstSibling();
  }
  // With equal positions the first moveCars call sees no shift and only turns and couples the
  // cars.
  previousPos = pos;
  moveCars(direction, pos, previousPos);
  startJourney(kStartSpeed);
  if (flames) flames->Init();
  isSteamTrain = look >= kFirstSteamLook;
  if (smoke) smoke->reset();
  if (screenInfo) screenInfo->playOneShot(sounds, kSoundArrival);
}

void RocketTrain::moveCars(eng::Vec2 v, eng::Vec2 p, eng::Vec2 before) {
  if (cars.empty() || !cars[0]) return;
  faceTowards(cars[0], v, eng::gameTime().deltaTime);
  // The loop must run from front to back, since each car hangs on the final position and rotation
  // of the one before. A null car also makes the car behind it stay where it is.
  for (std::size_t i = 1; i < cars.size(); ++i) {
    eng::Node* car = cars[i];
    eng::Node* front = cars[i - 1];
    if (!car || !front) continue;
    // Takes back the node's own move, so the car stays where it was on the layer until its
    // coupling pulls it. If the node moves 3 to the right, a car at x = -80 goes to -83.
    car->setAnchoredPosition(car->anchoredPosition() - (p - before));
    // The cars point along their local +x, so the rotated -x axis leads from the front car's
    // centre to its rear coupling.
    const eng::Vec3 f = front->localRotation().rotate({-1, 0, 0});
    const eng::Vec2 coupling =
        front->anchoredPosition() - eng::Vec2{f.x, f.y} * (carLengths[i - 1] / 2);
    // Only the direction from the coupling to the car is kept; the distance is set anew to half
    // the car's length. With the coupling at x = -50, a car 60 long at -83 comes back to -80, so
    // no gap can build up.
    const eng::Vec2 away = (car->anchoredPosition() - coupling).normalized();
    car->setAnchoredPosition(coupling + away * (carLengths[i] / 2));
    car->setLocalRotation(facing(coupling - car->anchoredPosition()));
  }
  // Runs after the whole chain is placed, because the couplings above are worked out from the
  // cars' rotations.
  for (eng::Node* car : cars) keepUpright(car);
}

void RocketTrain::touch(eng::Collider*) {
  // Every touch is heard: the horn (or whistle) when it sounds or moves on, the brakes when it
  // stops, the chuffs when it puffs.
  int sound = isSteamTrain ? kSoundWhistle : kSoundHorn;
  // A touch on a stopped train draws no reaction; it just ends the stop, and the horn or whistle
  // chosen above is played.
  if (stopLeft > 0) {
    stopLeft = 0;
  } else {
    // The draw runs from 0 to touchChoices - 1, so an arrived train can only sound its horn or
    // whistle, and the smoke case comes up for steam trains alone.
    touchChoices = mode == kArrived ? 1 : (isSteamTrain ? 3 : 2);
    std::uniform_int_distribution<int> pick(0, touchChoices - 1);
    switch (pick(eng::runtime().random)) {
      case 0:
        break;
      case 1:
        touchStop();
        sound = kSoundBrake;
        break;
      default:
        if (smoke) smoke->startShow();
        sound = kSoundArrival;
        break;
    }
  }
  if (screenInfo) screenInfo->playCuttingOff(sounds, sound);
}

void RocketTrain::prepareParking() {
  makeDestination(look);
  turnSign = 1;
  bool isObject = false;
  const float h = destinationHeight(isObject);
  // Distance between the two centres when parked. With an engine 40 high, a destination 200 high
  // and isObject set, it is 20 + 100 + 50 = 170.
  reachRadius = (engineCar ? engineCar->rectSize().y / 2 : 0) + h / 2 + (isObject ? kParkGap : 0);
}

void RocketTrain::moveStep(float dt) {
  switch (mode) {
    case kCruise:
      // Saved before cruise changes pos, so that moveCars gets exactly this frame's shift.
      previousPos = pos;
      cruise(dt, kTurnOdds, kTurnMin, kTurnMax);
      stageTime -= dt;
      if (stageTime <= 0) {
        // From here pos is relative to the destination, which lies where the train's node
        // is: the cars stay where they are.
        prepareParking();
        // The change of origin is not a movement. Without this line moveCars would take the jump
        // in pos for one and fling the cars aside.
        previousPos = pos;
        mode = kSpiral;
        stageTime = 0;
      }
      break;
    case kSpiral:
      if (spiralStep(dt)) {
        circled = 0;
        speedShare = kCircleSpeed;
        mode = kCircle;
      }
      break;
    case kCircle: {
      const float before = angle;
      // The result is ignored during the full circle, so passing the landing angle does not end it
      // early; only the approach acts on it.
      circleStep(dt);
      circled += angle - before;
      // The sum is signed, so its absolute value serves both turning directions.
      if (std::abs(circled) >= 360) mode = kApproach;
      break;
    }
    case kApproach:
      if (circleStep(dt)) {
        angle = landingAngle;
        mode = kArrived;
        stageTime = 0;
      }
      break;
    default:
      break;
  }
}

void RocketTrain::frameStep() {
  if (!running) return;
  const float dt = eng::gameTime().deltaTime;
  if (flames) {
    if (mode == kArrived)
      flames->endFire();
    else
      flames->setFireGradually(speedShare);
  }
  if (smoke) smoke->step(dt);
  // A stop freezes the journey and its stage clock, while flames and smoke above keep running. The
  // frame that uses up the rest of the stop still returns; movement resumes on the next one.
  if (stopLeft > 0) {
    stopLeft -= dt;
    return;
  }
  // The mode from before the step decides whether the cars move, so the frame of arrival still
  // pulls the chain once. Afterwards only the node follows the destination.
  const int before = mode;
  moveStep(dt);
  if (before <= kApproach) {
    // Uses the mode after the step, because the step may just have made pos relative to the
    // destination.
    node()->setAnchoredPosition(mode <= kCruise ? pos : destination() + pos);
    moveCars(direction, pos, previousPos);
  } else {
    node()->setAnchoredPosition(destination() + pos);
  }
}
