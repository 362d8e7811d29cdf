// SPDX-License-Identifier: GPL-3.0-or-later
// The flight controller's reading of the touch screen: which fingers steer, poke or pinch.

#include <cmath>

#include "frame/screen_geometry.h"
#include "engine/runtime/runtime.h"
#include "game/flight_controller.h"
#include "game/flight_motion.h"
#include "objects/object_reach.h"

namespace {

/// Squared finger travel below which a poking finger still counts as resting on the object.
constexpr float kPokeStillDistance2 = 1e-10f;
/// A turn of the mouse wheel while the button is held pinches by this share of the body width
/// per wheel step and second; the simulated fingers start a fifth of the body width apart.
constexpr float kWheelPinchRate = 10.0f;
constexpr float kWheelPinchStart = 0.2f;
/// With no button held, a step of the wheel on the camera screen zooms by this much, about the
/// middle of the view, like the zoom buttons.
constexpr float kWheelZoomStep = 0.25f;

float distance(eng::Vec2 a, eng::Vec2 b) { return (a - b).length(); }

}  // namespace

void FlightController::beginPinch() {
  pinchStartSpread = std::max(distance(finger1, finger2), 1.0f);
  pinchStartZoom = cameraScale.x;
  findPinchCentre(finger1, finger2);
}

void FlightController::findPinchCentre(eng::Vec2 a, eng::Vec2 b) {
  eng::Vec2 m = (a + b) * 0.5f;
  pinchCentre = {(m.x - bodyScreenCentre.x) / bodyScreenSize.x * bodySize.x,
                 (m.y - bodyScreenCentre.y) / bodyScreenSize.y * bodySize.y};
  if (!panelCam) return;
  pinchContentPoint = (pinchCentre - panelCam->anchoredPosition()) / panelCam->localScale().x;
}

const eng::Touch& FlightController::steeringTouch(const std::vector<eng::Touch>& touches) {
  const eng::Touch* driver = nullptr;
  for (const eng::Touch& t : touches) {
    if (t.fingerId == steerFinger) driver = &t;
  }
  const eng::Touch* next = driver;
  for (const eng::Touch& t : touches) {
    if (&t == driver) continue;
    // A new finger takes over from one resting since it went down; a finger that moves takes
    // over from one that does not; with the steering finger gone, the one that moves, else
    // the latest down.
    bool newOverResting = t.phase == eng::TouchPhase::began && !steerFingerMoved;
    bool movingOverStill = t.phase == eng::TouchPhase::moved && driver && driver->phase != eng::TouchPhase::moved;
    if (!driver || newOverResting || movingOverStill) {
      next = &t;
      if (driver || t.phase == eng::TouchPhase::moved) break;
    }
  }
  if (next->fingerId != steerFinger) {
    steerFinger = next->fingerId;
    steerFingerMoved = false;
  }
  if (next->phase == eng::TouchPhase::moved) steerFingerMoved = true;
  return *next;
}

void FlightController::readTouches() {
  eng::Runtime& rt = eng::runtime();
  const eng::Input& input = rt.input;
  // Fingers that rest on a button belong to the button.
  if (rt.events.isAnyPointerOverUI()) {
    steering = false;
    return;
  }

  const auto& touches = input.touches();
  int previous = touchCount;
  touchBegan = false;
  float wheel = input.wheel();
  if (touches.empty() && wheel != 0 && mode == kModeCamera) {
    findPinchCentre(bodyScreenCentre, bodyScreenCentre);
    zoom = flight::stepZoom(zoom + wheel * kWheelZoomStep, false, 0, 0);
  }
  if (touches.size() == 1 && wheel != 0) {
    // A mouse has no second finger: the wheel, turned with the button held, pinches.
    float w = wheel * rt.time.deltaTime * bodyScreenSize.x * kWheelPinchRate;
    if (!wheelPinching) {
      wheelCentre = touches[0].position;
      wheelSpread = bodyScreenSize.x * kWheelPinchStart;
      wheelPinching = true;
    } else {
      wheelSpread += w;
    }
  }
  if (touches.empty()) wheelPinching = false;

  // Out of the camera screen a second finger has nothing to pinch: it is a thumb resting on the
  // screen while the child holds the tablet, and the finger that moves steers.
  const bool severalSteer = touches.size() >= 2 && mode != kModeCamera;
  if (touches.size() == 1) {
    steerFinger = touches[0].fingerId;
    steerFingerMoved = steerFingerMoved && touches[0].phase != eng::TouchPhase::began;
    if (touches[0].phase == eng::TouchPhase::moved) steerFingerMoved = true;
  }
  if (!severalSteer && (touches.size() == 2 || (touches.size() == 1 && wheelPinching))) {
    if (touches.size() == 2) {
      finger1 = touches[0].position;
      finger2 = touches[1].position;
    } else {
      finger1 = wheelCentre - eng::Vec2{wheelSpread, 0};
      finger2 = wheelCentre + eng::Vec2{wheelSpread, 0};
    }
    if (previous != 2) beginPinch();
    touchCount = 2;
  } else if (touches.size() == 1 || severalSteer) {
    const eng::Touch& t = severalSteer ? steeringTouch(touches) : touches[0];
    switch (t.phase) {
      case eng::TouchPhase::began:
        touchCount = 1;
        finger1 = t.position;
        touchBegan = true;
        break;
      case eng::TouchPhase::moved:
      case eng::TouchPhase::stationary:
        touchCount = 1;
        finger1 = t.position;
        break;
      default:
        touchCount = 0;
    }
  } else {
    touchCount = 0;
  }

  if (touchCount == 1) {
    if (touchBegan) {
      if (ObjectReach::pokeAt(ScreenGeometry::scrToWld(*scrInfo, finger1).xy())) {
        steering = false;
        pokingObject = true;
        pokePoint = finger1;
        return;
      }
      pokingObject = false;
    } else if (pokingObject) {
      eng::Vec2 d = finger1 - pokePoint;
      if (d.dot(d) < kPokeStillDistance2) return;  // still resting where it poked
    }
    steering = true;
    steerPoint = finger1;
    return;
  }
  if (touchCount == 2) zoom = pinchStartZoom + (distance(finger1, finger2) / pinchStartSpread - 1);
  steering = false;
}
