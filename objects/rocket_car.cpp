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
// Equals 1 - kSirenNear, so the volume does not jump where the falling part begins.
constexpr float kSirenNearVolume = 0.7f;
// Distances are capped at this share, which keeps the siren at 0.1 or louder.
constexpr float kSirenFarthest = 0.9f;

}  // namespace

// lightLooks, lightIntervals and flamePlaces are matched to looks by index. They may be shorter,
// because setUp checks the index against each list.
void RocketCar::describe(eng::Schema<RocketCar>& s) {
  describeJourney(s);
  s.field("looks", &RocketCar::looks)
      .field("lightLooks", &RocketCar::lightLooks)
      .field("lightIntervals", &RocketCar::lightIntervals)
      .field("flamePlaces", &RocketCar::flamePlaces)
      .field("speaker", &RocketCar::speaker);
}
PLOMET_COMPONENT(RocketCar);

// d is the distance from the layer's middle as a share of its height: 0.2 gives 0.7, 0.5 gives
// 0.5, and 2 gives 0.1.
float RocketCar::sirenVolume(float d) {
  return d < kSirenNear ? kSirenNearVolume : 1 - std::min(d, kSirenFarthest);
}

void RocketCar::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 p) {
  SpaceObject::setUp(info, parent, p);
  look = pickLook(static_cast<int>(looks.size()));
  variant = look;
  image = node()->getComponent<eng::Image>();
  const std::size_t i = static_cast<std::size_t>(look);
  mainPicture = i < looks.size() ? looks[i] : nullptr;
  lightPicture = i < lightLooks.size() ? lightLooks[i] : nullptr;
  // An interval of 0 switches the blinking off in lightsStep.
  lightInterval = lightPicture && i < lightIntervals.size() ? lightIntervals[i] : 0;
  lightClock = 0;
  if (image && mainPicture) {
    image->sprite = mainPicture;
    image->setNativeSize();
  }
  // The native size has to be set before this, since the collider and the entry from the side both
  // use the node's size.
  if (auto* box = node()->getComponent<eng::BoxCollider>()) box->size = node()->rectSize();
  enterFromSide(node()->rectSize().length());
  node()->setAnchoredPosition(pos);
  node()->setLocalRotation(facing(direction));
  keepUpright(node());
  startJourney(kStartSpeed);
  if (flames) {
    flames->Init();
    if (i < flamePlaces.size()) flames->setPos(0, flamePlaces[i]);
  }
  soundOn = screenInfo && screenInfo->csMainSound && screenInfo->csMainSound->isSoundOK();
  wasPlaying = false;
  if (!speaker) return;
  auto clip = screenInfo ? screenInfo->objectClip(sounds, look) : nullptr;
  speaker->setClip(clip);
  // Looks below kSirenLooks repeat their clip as a siren; the others play theirs once.
  speaker->setLoop(look < kSirenLooks);
  // Set before play, so a siren starts at the volume that fits its distance.
  setSoundVolume();
  if (soundOn && clip) speaker->play();
}

void RocketCar::setSoundVolume() {
  // Only sirens change with distance, and a layer height of zero must not reach the division.
  if (!speaker || look >= kSirenLooks || !screenInfo || screenInfo->panelSizeH <= 0) return;
  speaker->setVolume(sirenVolume(node()->anchoredPosition().length() / screenInfo->panelSizeH));
}

void RocketCar::lightsStep(float dt) {
  if (!lightPicture || lightInterval <= 0 || !image) return;
  lightClock += dt;
  if (lightClock < lightInterval) return;
  // Subtracting the interval carries the remainder over, so the blinking keeps its average rate at
  // uneven frame times.
  lightClock -= lightInterval;
  image->sprite = image->sprite == mainPicture ? lightPicture : mainPicture;
}

void RocketCar::touch(eng::Collider*) {
  touchStop();
  if (screenInfo) screenInfo->playCuttingOff(sounds, hornSound());
}

// Acts on the sound only when the running state really changes, which is why the base call that
// follows comes last. wasPlaying remembers whether a clip was sounding at the pause, so one that
// had already ended is not resumed.
void RocketCar::setRunning(bool on) {
  if (speaker && !on && running) {
    wasPlaying = speaker->isPlaying();
    speaker->pause();
  } else if (speaker && on && !running && wasPlaying) {
    speaker->unPause();
    wasPlaying = false;
  }
  SpaceObject::setRunning(on);
}

void RocketCar::prepareLanding() {
  // The destination has to be made first: the ears message and the height below depend on it.
  makeDestination(look);
  landingTime = kLandingTime;
  if (look == kEarLook && destinationRect) eng::sendMessage(destinationRect, "showEars");
  turnSign = direction.x >= 0 ? -1.0f : 1.0f;
  bool isObject = false;
  const float h = destinationHeight(isObject);
  // Half of each height puts the car's edge on the destination's edge: a car of 80 and a
  // destination of 200 give 140, with the approach starting from 400.
  landingRadius = node()->rectSize().y / 2 + h / 2;
  reachRadius = 2 * h;
}

// Moves through cruise, spiral, circle, approach and arrival in that order. The comparisons in
// frameStep rely on the mode values rising in the same order.
void RocketCar::moveStep(float dt) {
  switch (mode) {
    case kCruise:
      cruise(dt, kTurnOdds, kTurnMin, kTurnMax);
      bob();
      stageTime -= dt;
      if (stageTime <= 0) {
        prepareLanding();
        mode = kSpiral;
        stageTime = 0;
        bobOffset = {};
      }
      break;
    case kSpiral: {
      const bool done = spiralStep(dt);
      // The bobbing weakens as the spiral goes on, to half strength at half of spiralTime, so
      // clearing the offset at the end causes no visible jump.
      bob(1 - eng::clamp01(stageTime / spiralTime));
      if (done) {
        bobOffset = {};
        mode = kCircle;
      }
      break;
    }
    case kCircle:
      if (circleStep(dt)) {
        // Sets the exact landing angle, dropping whatever the last circle step went past it.
        angle = landingAngle;
        stageTime = 0;
        mode = kApproach;
      }
      break;
    case kApproach: {
      stageTime += dt;
      // Closes in linearly: from 400 to 140, the radius is 270 at half of landingTime. The clamp
      // stops a long frame from pushing the car into the destination.
      radius = reachRadius + (landingRadius - reachRadius) * eng::clamp01(stageTime / landingTime);
      const float a = landingAngle * std::numbers::pi_v<float> / 180;
      pos = eng::Vec2{std::cos(a), std::sin(a)} * radius;
      // At a landing angle of 0 the car is to the right of the destination and heads straight up,
      // along the surface instead of towards it.
      direction = turned({0, 1}, landingAngle);
      if (stageTime >= landingTime) mode = kArrived;
      break;
    }
    default:
      break;
  }
}

void RocketCar::frameStep() {
  if (!running) return;
  const float dt = eng::gameTime().deltaTime;
  lightsStep(dt);
  setSoundVolume();
  if (flames) {
    if (mode >= kApproach)
      flames->endFire();
    else
      flames->setFireGradually(speedShare);
  }
  // A stop holds back the turning, the speed change and the journey, while the lights, siren
  // volume and flames above carry on.
  if (stopLeft > 0) {
    stopLeft -= dt;
  } else {
    faceTowards(node(), direction, dt);
    speedChange(dt);
    moveStep(dt);
  }
  // Landed cars keep their wheels on the ground whichever way they face.
  if (mode < kApproach) keepUpright(node());
  else node()->setLocalScale({1, 1, 1});
  // While cruising, pos is a place in the layer; from the spiral on it is an offset from the
  // destination, which is read again each frame. The bobbing is added only here, so it never
  // builds up in pos.
  node()->setAnchoredPosition((mode <= kCruise ? pos : destination() + pos) + bobOffset);
}

void RocketCar::beforeRemoval() {
  // The speaker is silenced before the base class does its own removal work.
  if (speaker) speaker->stop();
  DestinationVehicle::beforeRemoval();
}
