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

// The strings are the names the schema knows these members by, so renaming a member here leaves
// its string alone.
void FlightController::describe(eng::Schema<FlightController>& s) {
  s.field("panelRocket", &FlightController::panelRocket)
      .field("rocketFlames", &FlightController::rocketFlames)
      .field("starBackground", &FlightController::starBackground)
      .field("spawner", &FlightController::spawner)
      .field("panelCam", &FlightController::panelCam)
      .field("tapArrow", &FlightController::tapArrow)
      .field("moveSpeed", &FlightController::moveSpeed)
      .field("rocketTemplates", &FlightController::rocketTemplates)
      .field("customRocketTemplates", &FlightController::customRocketTemplates)
      .field("rocketScale", &FlightController::rocketScale)
      .field("devButtons", &FlightController::devButtons)
      .field("devModePanel", &FlightController::devModePanel)
      .field("rocketSizeTarget", &FlightController::rocketSizeTarget)
      .field("objectSizeTarget", &FlightController::objectSizeTarget);
  s.message("gravity", &FlightController::gravity)
      .message("blackHoleIn", &FlightController::blackHoleIn)
      .message("hitSun", &FlightController::hitSun)
      .message("DebBtnOSup", &FlightController::DebBtnOSup)
      .message("DebBtnOSdw", &FlightController::DebBtnOSdw);
}
PLOMET_COMPONENT(FlightController);

// Starts the flight: stores the scene and screen first because the later steps use them, then
// builds the rocket, places the camera and publishes the shared values in ScreenInfo. The switch
// to kModeFlight is what lets update() do any work.
void FlightController::Init(GameScene* game, ScreenInfo& screen, eng::Node* body, float /*consoleHeight*/,
                            float backgroundSize) {
  scene = game;
  scrInfo = &screen;
  spaceSize = backgroundSize;
  if (starBackground) starBackground->Init(moveSpeed);
  speed = 0;
  resetMotion();
  mode = kModeFlight;

  BuiltRocket built = RocketBuilder::build(rocketTemplates, customRocketTemplates, panelRocket, {0, 0}, true);
  rocket = built.rocket;
  if (rocket) {
    rocket->setLocalScale({rocketScale, rocketScale, 1});
    if (auto* hit = rocket->getComponent<::RocketContacts>()) hit->flight = this;
    if (auto* fires = rocket->getComponent<RocketFlames>()) {
      if (!built.flames.empty()) fires->flames = built.flames;
      // The built rocket's own flames replace the ones set through the schema, which stay in use
      // only when it has none. This must come before the Init call below, which prepares whichever
      // was chosen.
      rocketFlames = fires;
    }
    if (auto* burn = rocket->getComponent<RocketBurn>()) burn->Init(built.burnImages);
    targetRotation = rocket->localRotation();
  }
  if (rocketFlames) rocketFlames->Init();

  if (spawner) spawner->setUp(*scrInfo);
  if (panelCam) {
    panelCam->setAnchoredPosition(cameraPos);
    panelCam->setLocalScale(cameraScale);
  }
  scrInfo->rocketVecV2 = {0, 1};
  scrInfo->csGameCtrl = this;
  scrInfo->rocketMoveSpeedMax = moveSpeed;
  scrInfo->csObjCtrl = spawner;
  scrInfo->debObjSize = 1;
  scrInfo->moveSpeedDeb = moveSpeed;
  // Falling back to the rocket itself makes setObjectSize() take its rocketScale branch, so the
  // drawing scale set above survives a size change.
  if (!rocketSizeTarget) rocketSizeTarget = rocket;
  fitBody(body);
  if (spawner) spawner->setUpDevPanel(devButtons, devModePanel);
}

void FlightController::fitBody(eng::Node* body) {
  if (!body || !scrInfo) return;
  bodyScale = body->localScale().x;
  bodySize = body->rectSize();
  bodyHalfSize = bodySize * 0.5f;
  // The body hangs from the top edge of the canvas; these are its size and centre in pixels.
  float cnvW = scrInfo->cnvW, cnvH = scrInfo->cnvH;
  // Canvas units become pixels by way of the canvas-to-screen ratio: a body 750 wide at scale 1 on
  // a canvas 750 wide fills a 1500 pixel screen with 1500 pixels. The canvas sizes must not be
  // zero.
  bodyScreenSize = {bodySize.x * bodyScale / cnvW * scrInfo->scrW, bodySize.y * bodyScale / cnvH * scrInfo->scrH};
  // Heights count from the bottom: with a canvas 1000 high and a body 600 high at scale 1, the
  // centre is at 700, or 1400 pixels on a screen 2000 high.
  bodyScreenCentre = {bodyScreenSize.x / 2, (cnvH - bodyScale * bodySize.y / 2) / cnvH * scrInfo->scrH};
  scrInfo->panelSizeW = bodySize.x;
  scrInfo->panelSizeH = bodySize.y;
  if (tapArrow) tapArrow->Init(bodySize);
  if (devButtons) {
    eng::Vec3 s = devButtons->localScale();
    // Only the width follows the body: 375 units at scale 1 gives an x scale of 0.5, while y and z
    // keep their values.
    devButtons->setLocalScale({bodySize.x * bodyScale / 750.0f, s.y, s.z});
  }
}

// Runs one frame in a fixed order: input, own movement, camera easing, black hole, rocket and
// scenery, then zoom and pan limit. In kModeCaptured only the pan limit runs, which leaves the
// rocket to swallowRocket().
void FlightController::update() {
  if (mode == kModeNotStarted) return;
  float dt = eng::gameTime().deltaTime;
  if (mode == kModeFlight || mode == kModeCamera) {
    readTouches();
    if (steering) {
      steer(dt);
    } else {
      coastAndRecentre(dt);
    }
    if (panelCam) {
      eng::Vec3 s = panelCam->localScale();
      // The clamp makes a very long frame land on the target scale instead of shooting past it.
      float k = eng::clamp01(kCamScaleRate * dt);
      panelCam->setLocalScale(
          {eng::lerp(s.x, cameraScale.x, k), eng::lerp(s.y, cameraScale.y, k), eng::lerp(s.z, cameraScale.z, k)});
    }
    // Has to follow steering or coasting, since it alters the ownMove they produce, and precede
    // the speed, which is taken from the altered value.
    applyBlackHole(dt);
    // ownMove is a distance per frame, so dividing by dt gives units per second. The hole's pull
    // is not counted, and a frame of zero length gives 0.
    speed = dt > 0 ? ownMove.length() / dt : 0;
    if (rocket) {
      flight::BandMove moved = flight::rocketMove(rocket->anchoredPosition(), ownMove + pull, bodyHalfSize);
      rocket->setAnchoredPosition(moved.rocketPos);
      scroll = moved.scroll;
      // Brings a negative angle into 0 to 360: -90 becomes 270.
      float heading = std::fmod(rocket->localEulerAngles().z + 360.0f, 360.0f);
      if (spawner) spawner->moveObjects(scroll, heading, rocket->anchoredPosition());
    }
    if (starBackground) starBackground->slide(scroll);
    // Comes after the easing above so that the exact zoom overrides the eased scale in camera
    // mode.
    if (mode == kModeCamera) applyZoom(dt);
  }
  applyPanLimit();
}

void FlightController::steer(float dt) {
  // The finger's offset from the body centre, about -1 to 1 across the body; not clamped.
  steerVector = {(steerPoint.x - bodyScreenCentre.x) / (bodyScreenSize.x * 0.5f),
                 (steerPoint.y - bodyScreenCentre.y) / (bodyScreenSize.y * 0.5f)};
  // With the finger halfway to the right edge, a speed of 300 and a dt of 0.02, the step is 0.5 *
  // 300 * 0.02 = 3 units.
  ownMove = steerVector * (scrInfo->moveSpeedDeb * dt);
  targetRotation = eng::Quat::fromEulerDegrees({0, 0, flight::headingFor(steerVector)});
  if (rocket) {
    rocket->setLocalRotation(eng::Quat::nlerp(rocket->localRotation(), targetRotation, eng::clamp01(dt * kTurnRate)));
  }
  // The stronger axis sets the fire: a steer vector of (0.3, -0.8) gives 0.8.
  if (rocketFlames) rocketFlames->setFire(std::max(std::fabs(steerVector.x), std::fabs(steerVector.y)));
  cameraPos = {steerVector.x * bodyHalfSize.x * kCamLagX, steerVector.y * bodyHalfSize.y * kCamLagY};
  if (panelCam) panelCam->setAnchoredPosition(eng::lerp(panelCam->anchoredPosition(), cameraPos, eng::clamp01(dt)));
  scrInfo->rocketVecV2 = steerVector;
  if (tapArrow) tapArrow->pointAt(steerPoint.x - bodyScreenCentre.x, steerPoint.y - bodyScreenCentre.y, steerVector);
}

// Carries on from the last ownMove, so letting go does not stop the rocket at once. Its rotation
// is left as it was, while the camera eases back to the centre.
void FlightController::coastAndRecentre(float dt) {
  if (rocketFlames) rocketFlames->endFire();
  ownMove = flight::coast(ownMove);
  if (panelCam) {
    panelCam->setAnchoredPosition(eng::lerp(panelCam->anchoredPosition(), {0, 0}, eng::clamp01(kCamReturnRate * dt)));
  }
  if (tapArrow) tapArrow->hide();
}

void FlightController::applyBlackHole(float dt) {
  pull = {};
  if (!blackHolePulls) return;
  // Each gravity() message is good for one frame. A hole has to keep sending it to keep pulling,
  // and pull is zeroed above so that nothing lingers.
  blackHolePulls = false;
  if (!rocket) return;
  flight::BlackHoleEffect e = flight::blackHolePull(rocket->anchoredPosition(), blackHolePos, ownMove,
                                                    flight::kBlackHolePullRange,
                                                    scrInfo->moveSpeedDeb, dt);
  ownMove = e.ownMove;
  pull = e.pull;
}

void FlightController::applyZoom(float dt) {
  zoom = flight::stepZoom(zoom, zoomHeld, zoomRate, dt);
  cameraScale.x = cameraScale.y = zoom;
  if (!panelCam) return;
  panelCam->setLocalScale({zoom, zoom, cameraScale.z});
  // Keeps the pinched content point under the pinch centre: with centre 50, point 100 and zoom 2
  // the panel goes to -150, and -150 + 100 * 2 is 50 again.
  panelCam->setAnchoredPosition(pinchCentre - pinchContentPoint * zoom);
  cameraPos = panelCam->anchoredPosition();
}

void FlightController::applyPanLimit() {
  if (!panelCam || mode == kModeNotStarted) return;
  panelCam->setAnchoredPosition(flight::panLimit(panelCam->anchoredPosition(), spaceSize,
                                                 panelCam->localScale().x, bodyHalfSize));
}

void FlightController::showRocket(bool shown) {
  if (rocket) rocket->setActive(shown);
}

// Moves no panel itself: resetMotion() sets the camera targets back, and update() eases the view
// towards them over the next frames.
void FlightController::toFlightScreen() {
  resetMotion();
  showRocket(true);
  mode = kModeFlight;
}

void FlightController::toCameraScreen(bool restoreCamera) {
  // Must come before the restore, as it would wipe the saved position, scale and zoom just put
  // back.
  resetMotion();
  showRocket(false);
  if (restoreCamera) {
    cameraPos = savedCameraPos;
    cameraScale = savedCameraScale;
    if (panelCam) panelCam->setLocalScale(cameraScale);
    zoom = savedZoom;
  }
  mode = kModeCamera;
}

// There is one slot, so a second save replaces the first.
void FlightController::saveCamera() {
  savedCameraPos = cameraPos;
  savedCameraScale = cameraScale;
  savedZoom = zoom;
}

void FlightController::setObjectsRunning(bool running) {
  if (spawner) spawner->setRunning(running);
}

void FlightController::startZoom(float rate) {
  zoomHeld = true;
  zoomRate = rate;
}

void FlightController::resetMotion() {
  steerVector = ownMove = cameraPos = {};
  cameraScale = {1, 1, 1};
  zoom = 1;
  steering = false;
}

void FlightController::gravity(eng::Vec2 v) {
  blackHolePulls = true;
  blackHolePos = v;
}

void FlightController::blackHoleIn(eng::Vec2 target) {
  if (mode == kModeCaptured) return;  // the hole reports every contact; one capture is enough
  if (scene) scene->blackHoleCaptureBegins();
  // Stops update() from moving the rocket while the routine animates it, and makes repeated
  // contacts return early.
  mode = kModeCaptured;
  if (tapArrow) tapArrow->hide();
  startRoutine(swallowRocket(target));
}

eng::Routine FlightController::swallowRocket(eng::Vec2 target) {
  if (!rocket) co_return;
  eng::Vec2 p0 = rocket->anchoredPosition();
  eng::Vec3 s0 = rocket->localScale();
  float z0 = std::fmod(rocket->localEulerAngles().z + 360.0f, 360.0f);
  // Adds the turns to the starting angle: from 90 with 3 turns the end would be 1170, so the
  // rocket spins rather than taking the shortest way.
  float z1 = z0 + 360.0f * kCaptureTurns;
  // b is the progress from 0 to 1, advanced by the share of kCaptureTime each frame took. Every
  // step eases from the values saved above, not from the current ones, so the easing does not
  // compound.
  for (float b = 0; b <= 1; b += eng::gameTime().deltaTime / kCaptureTime) {
    rocket->setLocalEulerAngles({0, 0, Easing::easeIn(z0, z1, b)});
    rocket->setLocalScale(Easing::easeIn(s0, eng::Vec3{0, 0, 0}, b));
    rocket->setAnchoredPosition(Easing::easeOut(p0, target, b));
    co_await eng::nextFrame();
  }
  if (scene) scene->darkenAndRestart();
}

void FlightController::hitSun() {
  if (!rocket) return;
  if (auto* burn = rocket->getComponent<RocketBurn>()) burn->Burn();
}

void FlightController::rocketTouched(eng::Collider& c) {
  eng::logWarning("<B>Error!</B> Rocket Hit! ", c.node()->name());
}

void FlightController::setObjectSizePercent(float percent) { setObjectSize(percent / 100); }

void FlightController::DebBtnOSup() {
  objectSizePercent += 10;
  setObjectSizePercent(objectSizePercent);
}

void FlightController::DebBtnOSdw() {
  objectSizePercent -= 10;
  setObjectSizePercent(objectSizePercent);
}

// Returns the size now in force; a refused factor changes nothing and gives back the old one.
float FlightController::setObjectSize(float factor) {
  if (factor <= 0) return scrInfo ? scrInfo->debObjSize : 1;  // a size of zero would divide the speed by it
  // The rocket keeps its own drawing scale under the developer's size.
  float rocketBase = rocketSizeTarget == rocket ? rocketScale : 1;
  // With a rocketScale of 0.5, a factor of 2 draws the rocket at 1. A separate target takes the
  // bare factor.
  if (rocketSizeTarget) rocketSizeTarget->setLocalScale({factor * rocketBase, factor * rocketBase, 1});
  if (objectSizeTarget) objectSizeTarget->setLocalScale({factor, factor, 1});
  if (starBackground) starBackground->setZoom(factor);
  if (scrInfo) {
    scrInfo->debObjSize = factor;
    // Bigger objects mean slower flight: factor 2 halves the speed that steer() and the black hole
    // read from here.
    scrInfo->moveSpeedDeb = moveSpeed / factor;
  }
  return factor;
}
