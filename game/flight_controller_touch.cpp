// SPDX-License-Identifier: GPL-3.0-or-later
// The flight controller's reading of the touch screen: which fingers steer, poke or pinch.

#include <cmath>

#include "frame/screen_geometry.h"
#include "engine/runtime/runtime.h"
#include "game/flight_controller.h"
#include "objects/object_reach.h"

namespace {

/// Squared finger travel below which a poking finger still counts as resting on the object.
constexpr float kPokeStillDistance2 = 1e-10f;
/// A turn of the mouse wheel while the button is held pinches by this share of the body width
/// per wheel step and second; the simulated fingers start a fifth of the body width apart.
constexpr float kWheelPinchRate = 10.0f;
constexpr float kWheelPinchStart = 0.2f;

float distance(eng::Vec2 a, eng::Vec2 b) { return (a - b).length(); }

}  // namespace

void FlightController::beginPinch() {
  dragLength1st = std::max(distance(t1, t2), 1.0f);
  camPerBk = camScl.x;
  getCanvasCameraPoint(t1, t2);
}

void FlightController::getCanvasCameraPoint(eng::Vec2 a, eng::Vec2 b) {
  eng::Vec2 m = (a + b) * 0.5f;
  targetTouchCnvPosV2 = {(m.x - scrPosCenter.x) / scrSize.x * panelBodySize.x,
                         (m.y - scrPosCenter.y) / scrSize.y * panelBodySize.y};
  if (!panelCam) return;
  targetCamV2 = (targetTouchCnvPosV2 - panelCam->anchoredPosition()) / panelCam->localScale().x;
}

void FlightController::HandleTouch() {
  eng::Runtime& rt = eng::runtime();
  const eng::Input& input = rt.input;
  // Fingers that rest on a button belong to the button.
  if (rt.events.isAnyPointerOverUI()) {
    isTouch = false;
    return;
  }

  const auto& touches = input.touches();
  int previous = cnt;
  isTouch1st = false;
  float wheel = input.wheel();
  if (touches.size() == 1 && wheel != 0) {
    // A mouse has no second finger: the wheel, turned with the button held, pinches.
    float w = wheel * rt.time.deltaTime * scrSize.x * kWheelPinchRate;
    if (!wheelFlag) {
      dragPoint = touches[0].position;
      wheelFsum = scrSize.x * kWheelPinchStart;
      wheelFlag = true;
    } else {
      wheelFsum += w;
    }
  }
  if (touches.empty()) wheelFlag = false;

  if (touches.size() == 2 || (touches.size() == 1 && wheelFlag)) {
    if (touches.size() == 2) {
      t1 = touches[0].position;
      t2 = touches[1].position;
    } else {
      t1 = dragPoint - eng::Vec2{wheelFsum, 0};
      t2 = dragPoint + eng::Vec2{wheelFsum, 0};
    }
    if (previous != 2) beginPinch();
    cnt = 2;
  } else if (touches.size() == 1) {
    const eng::Touch& t = touches[0];
    switch (t.phase) {
      case eng::TouchPhase::began:
        cnt = 1;
        t1 = t.position;
        isTouch1st = true;
        break;
      case eng::TouchPhase::moved:
      case eng::TouchPhase::stationary:
        cnt = 1;
        t1 = t.position;
        break;
      default:
        cnt = 0;
    }
  } else {
    cnt = 0;
  }
  touchCount = cnt;

  if (cnt == 1) {
    if (isTouch1st) {
      if (ObjectReach::pokeAt(ScreenGeometry::scrToWld(*scrInfo, t1).xy())) {
        isTouch = false;
        isTouchObj = true;
        t1Bk = t1;
        return;
      }
      isTouchObj = false;
    } else if (isTouchObj) {
      eng::Vec2 d = t1 - t1Bk;
      if (d.dot(d) < kPokeStillDistance2) return;  // still resting where it poked
    }
    isTouch = true;
    touchV2 = t1;
    return;
  }
  if (cnt == 2) dragPer = camPerBk + (distance(t1, t2) / dragLength1st - 1);
  isTouch = false;
}
