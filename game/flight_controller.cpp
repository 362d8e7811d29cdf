// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/flight_controller.h"

#include <cmath>

#include "base/easing.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "frame/screen_info.h"
#include "game/flight_motion.h"
#include "game/game_scene.h"
#include "game/rocket_contacts.h"
#include "game/star_background.h"
#include "game/tap_arrow.h"
#include "objects/spawner.h"
#include "rocket/rocket_builder.h"
#include "rocket/rocket_burn.h"
#include "rocket/rocket_flames.h"

void FlightController::describe(eng::Schema<FlightController>& s) {
  s.field("panelRocket", &FlightController::panelRocket)
      .field("csRocketFire", &FlightController::csRocketFire)
      .field("csSpaceCtrl", &FlightController::csSpaceCtrl)
      .field("csObjectsCtrl", &FlightController::csObjectsCtrl)
      .field("panelCam", &FlightController::panelCam)
      .field("csTapArw", &FlightController::csTapArw)
      .field("moveSpeed", &FlightController::moveSpeed)
      .field("prehabRockets", &FlightController::prehabRockets)
      .field("prehabCustomRockets", &FlightController::prehabCustomRockets)
      .field("rocketScale", &FlightController::rocketScale)
      .field("panelAdBtns", &FlightController::panelAdBtns)
      .field("panelDebugMode", &FlightController::panelDebugMode)
      .field("rectRocketSize", &FlightController::rectRocketSize)
      .field("rectObjectSize", &FlightController::rectObjectSize);
  s.message("gravity", &FlightController::gravity)
      .message("blackHoleIn", &FlightController::blackHoleIn)
      .message("hitSun", &FlightController::hitSun)
      .message("DebBtnOSup", &FlightController::DebBtnOSup)
      .message("DebBtnOSdw", &FlightController::DebBtnOSdw);
}
PLOMET_COMPONENT(FlightController);

void FlightController::Init(GameScene* _ctrl, ScreenInfo& _scrInfo, eng::Node* _panelBody, float /*szMainpanelY*/,
                    float _spaceSize) {
  ctrl = _ctrl;
  scrInfo = &_scrInfo;
  panelBodyScale = _panelBody->localScale().x;
  panelBodySize = _panelBody->rectSize();
  panelBodySizeHalf = panelBodySize * 0.5f;
  // The body hangs from the top edge of the canvas; these are its size and centre in pixels.
  float cnvW = scrInfo->cnvW, cnvH = scrInfo->cnvH;
  scrSize = {panelBodySize.x * panelBodyScale / cnvW * scrInfo->scrW,
             panelBodySize.y * panelBodyScale / cnvH * scrInfo->scrH};
  scrPosCenter = {scrSize.x / 2, (cnvH - panelBodyScale * panelBodySize.y / 2) / cnvH * scrInfo->scrH};

  spaceSize = _spaceSize;
  if (csSpaceCtrl) csSpaceCtrl->Init(moveSpeed);
  speed = 0;
  clearZero();
  mode = kModeFlight;

  BuiltRocket built = RocketBuilder::build(prehabRockets, prehabCustomRockets, panelRocket, {0, 0}, true);
  rocket = built.rocket;
  if (rocket) {
    rocket->setLocalScale({rocketScale, rocketScale, 1});
    if (auto* hit = rocket->getComponent<::RocketContacts>()) hit->ctrl = this;
    if (auto* fires = rocket->getComponent<RocketFlames>()) {
      if (!built.flames.empty()) fires->flames = built.flames;
      csRocketFire = fires;
    }
    if (auto* burn = rocket->getComponent<RocketBurn>()) burn->Init(built.burnImages);
    queRocket = rocket->localRotation();
  }
  if (csRocketFire) csRocketFire->Init();

  if (csObjectsCtrl) csObjectsCtrl->setUp(*scrInfo);
  if (panelCam) {
    panelCam->setAnchoredPosition(camV2);
    panelCam->setLocalScale(camScl);
  }
  scrInfo->panelSizeW = panelBodySize.x;
  scrInfo->panelSizeH = panelBodySize.y;
  scrInfo->rocketVecV2 = {0, 1};
  scrInfo->csGameCtrl = this;
  scrInfo->rocketMoveSpeedMax = moveSpeed;
  scrInfo->csObjCtrl = csObjectsCtrl;
  if (csTapArw) csTapArw->Init(panelBodySize);

  scrInfo->debObjSize = 1;
  scrInfo->moveSpeedDeb = moveSpeed;
  if (!rectRocketSize) rectRocketSize = rocket;
  if (panelAdBtns) {
    eng::Vec3 s = panelAdBtns->localScale();
    panelAdBtns->setLocalScale({panelBodySize.x * panelBodyScale / 750.0f, s.y, s.z});
  }
  if (csObjectsCtrl) csObjectsCtrl->setUpDevPanel(panelAdBtns, panelDebugMode);
}

void FlightController::update() {
  if (mode == kModeNotStarted) return;
  float dt = eng::gameTime().deltaTime;
  if (mode == kModeFlight || mode == kModeCamera) {
    HandleTouch();
    if (isTouch) {
      steer(dt);
    } else {
      coastAndRecentre(dt);
    }
    if (panelCam) {
      eng::Vec3 s = panelCam->localScale();
      float k = eng::clamp01(kCamScaleRate * dt);
      panelCam->setLocalScale({eng::lerp(s.x, camScl.x, k), eng::lerp(s.y, camScl.y, k), eng::lerp(s.z, camScl.z, k)});
    }
    applyBlackHole(dt);
    speed = dt > 0 ? mV2.length() / dt : 0;
    if (rocket) {
      flight::BandMove moved = flight::rocketMove(rocket->anchoredPosition(), mV2 + blV2, panelBodySizeHalf);
      rocket->setAnchoredPosition(moved.rocketPos);
      mV2B = moved.scroll;
      float heading = std::fmod(rocket->localEulerAngles().z + 360.0f, 360.0f);
      if (csObjectsCtrl) csObjectsCtrl->moveObjects(mV2B, heading, rocket->anchoredPosition());
    }
    if (csSpaceCtrl) csSpaceCtrl->MoveXY(mV2B);
    if (mode == kModeCamera) applyZoom(dt);
  }
  applyPanLimit();
}

void FlightController::steer(float dt) {
  // The finger's offset from the body centre, about -1 to 1 across the body; not clamped.
  uV2 = {(touchV2.x - scrPosCenter.x) / (scrSize.x * 0.5f), (touchV2.y - scrPosCenter.y) / (scrSize.y * 0.5f)};
  mV2 = uV2 * (scrInfo->moveSpeedDeb * dt);
  queRocket = eng::Quat::fromEulerDegrees({0, 0, flight::headingFor(uV2)});
  if (rocket) rocket->setLocalRotation(eng::Quat::nlerp(rocket->localRotation(), queRocket, eng::clamp01(dt * kTurnRate)));
  if (csRocketFire) csRocketFire->setFire(std::max(std::fabs(uV2.x), std::fabs(uV2.y)));
  camV2 = {uV2.x * panelBodySizeHalf.x * kCamLagX, uV2.y * panelBodySizeHalf.y * kCamLagY};
  if (panelCam) panelCam->setAnchoredPosition(eng::lerp(panelCam->anchoredPosition(), camV2, eng::clamp01(dt)));
  scrInfo->rocketVecV2 = uV2;
  if (csTapArw) csTapArw->setPos(touchV2.x - scrPosCenter.x, touchV2.y - scrPosCenter.y, uV2);
}

void FlightController::coastAndRecentre(float dt) {
  if (csRocketFire) csRocketFire->endFire();
  mV2 = flight::coast(mV2);
  if (panelCam) {
    panelCam->setAnchoredPosition(eng::lerp(panelCam->anchoredPosition(), {0, 0}, eng::clamp01(kCamReturnRate * dt)));
  }
  if (csTapArw) csTapArw->unSet();
}

void FlightController::applyBlackHole(float dt) {
  blV2 = {};
  if (!isBlackHole) return;
  isBlackHole = false;
  if (!rocket) return;
  flight::BlackHoleEffect e = flight::blackHolePull(rocket->anchoredPosition(), posBlackHole, mV2,
                                                    flight::kBlackHolePullRange,
                                                    scrInfo->moveSpeedDeb, dt);
  mV2 = e.ownMove;
  blV2 = e.pull;
}

void FlightController::applyZoom(float dt) {
  dragPer = flight::stepZoom(dragPer, isZoom, zoomPer, dt);
  camScl.x = camScl.y = dragPer;
  if (!panelCam) return;
  panelCam->setLocalScale({dragPer, dragPer, camScl.z});
  panelCam->setAnchoredPosition(targetTouchCnvPosV2 - targetCamV2 * dragPer);
  camV2 = panelCam->anchoredPosition();
}

void FlightController::applyPanLimit() {
  if (!panelCam || mode == kModeNotStarted) return;
  panelCam->setAnchoredPosition(flight::panLimit(panelCam->anchoredPosition(), spaceSize,
                                                 panelCam->localScale().x, panelBodySizeHalf));
}

void FlightController::showRocket(bool shown) {
  if (rocket) rocket->setActive(shown);
}

void FlightController::dispRocket() {
  clearZero();
  showRocket(true);
  mode = kModeFlight;
}

void FlightController::hideRocket(bool isLoad) {
  clearZero();
  showRocket(false);
  if (isLoad) {
    camV2 = camV2sv;
    camScl = camSclsv;
    if (panelCam) panelCam->setLocalScale(camScl);
    dragPer = dragPersv;
  }
  mode = kModeCamera;
}

void FlightController::saveRocket() {
  camV2sv = camV2;
  camSclsv = camScl;
  dragPersv = dragPer;
}

void FlightController::objectsRun(bool isMove) {
  if (csObjectsCtrl) csObjectsCtrl->setRunning(isMove);
}

void FlightController::cameraModeZoomOn(float updown) {
  isZoom = true;
  zoomPer = updown;
}

void FlightController::clearZero() {
  uV2 = mV2 = camV2 = {};
  camScl = {1, 1, 1};
  dragPer = 1;
  isTouch = false;
}

void FlightController::gravity(eng::Vec2 v) {
  isBlackHole = true;
  posBlackHole = v;
}

void FlightController::blackHoleIn(eng::Vec2 target) {
  if (mode == kModeCaptured) return;  // the hole reports every contact; one capture is enough
  if (ctrl) ctrl->BlackHoleStart();
  mode = kModeCaptured;
  if (csTapArw) csTapArw->unSet();
  startRoutine(blackHoleIn2(target));
}

eng::Routine FlightController::blackHoleIn2(eng::Vec2 target) {
  if (!rocket) co_return;
  eng::Vec2 p0 = rocket->anchoredPosition();
  eng::Vec3 s0 = rocket->localScale();
  float z0 = std::fmod(rocket->localEulerAngles().z + 360.0f, 360.0f);
  float z1 = z0 + 360.0f * kCaptureTurns;
  for (float b = 0; b <= 1; b += eng::gameTime().deltaTime / kCaptureTime) {
    rocket->setLocalEulerAngles({0, 0, Easing::easeIn(z0, z1, b)});
    rocket->setLocalScale(Easing::easeIn(s0, eng::Vec3{0, 0, 0}, b));
    rocket->setAnchoredPosition(Easing::easeOut(p0, target, b));
    co_await eng::nextFrame();
  }
  if (ctrl) ctrl->BlackHoleEffect();
}

void FlightController::hitSun() {
  if (!rocket) return;
  if (auto* burn = rocket->getComponent<RocketBurn>()) burn->Burn();
}

void FlightController::rocketTouched(eng::Collider& c) {
  eng::logWarning("<B>Error!</B> Rocket Hit! ", c.node()->name());
}

void FlightController::DebObjectSizeSlider(float v) { objSize(v / 100); }

void FlightController::DebBtnOSup() {
  sbarObjectSize += 10;
  DebObjectSizeSlider(sbarObjectSize);
}

void FlightController::DebBtnOSdw() {
  sbarObjectSize -= 10;
  DebObjectSizeSlider(sbarObjectSize);
}

float FlightController::objSize(float f) {
  if (f <= 0) return scrInfo ? scrInfo->debObjSize : 1;  // a size of zero would divide the speed by it
  // The rocket keeps its own drawing scale under the developer's size.
  float rocketBase = rectRocketSize == rocket ? rocketScale : 1;
  if (rectRocketSize) rectRocketSize->setLocalScale({f * rocketBase, f * rocketBase, 1});
  if (rectObjectSize) rectObjectSize->setLocalScale({f, f, 1});
  if (csSpaceCtrl) csSpaceCtrl->spaceZoom(f);
  if (scrInfo) {
    scrInfo->debObjSize = f;
    scrInfo->moveSpeedDeb = moveSpeed / f;
  }
  return f;
}
