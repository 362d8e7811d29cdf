// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flight controller of the game scene. Each frame it reads the touch screen: one finger
// steers (the rocket turns towards it and flies that way), a touch that begins on a space object
// pokes it, two fingers pinch the camera screen's zoom. The rocket drifts inside a small band
// around the centre and everything else scrolls by the rest; the camera panel lags behind the
// steering; a black hole pulls and, on contact, swallows the rocket.

#include <vector>

#include "frame/screen_info.h"
#include "engine/core/math.h"
#include "engine/core/transform3d.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace eng {
class Collider;
}
class RocketFlames;
class RocketBurn;
class StarBackground;
class Spawner;
class TapArrow;
class GameScene;

class FlightController : public eng::Component {
 public:
  static constexpr int kModeNotStarted = -1;
  static constexpr int kModeFlight = 0;
  static constexpr int kModeCamera = 1;
  static constexpr int kModeCaptured = 99;
  /// Seconds the black hole takes to swallow the rocket, and the turns it spins meanwhile.
  static constexpr float kCaptureTime = 5.0f;
  static constexpr float kCaptureTurns = 10.0f;
  /// Share of the remaining turn towards the finger taken per second.
  static constexpr float kTurnRate = 12.0f;
  /// How far the camera panel lags behind the steering, as shares of the half body.
  static constexpr float kCamLagX = -0.8f;
  static constexpr float kCamLagY = -0.6f;
  /// Rates (per second) at which the view recentres and the zoom follows its target.
  static constexpr float kCamReturnRate = 3.0f;
  static constexpr float kCamScaleRate = 3.0f;

  // --- scene fields ---
  eng::Node* panelRocket = nullptr;
  RocketFlames* csRocketFire = nullptr;
  StarBackground* csSpaceCtrl = nullptr;
  Spawner* csObjectsCtrl = nullptr;
  eng::Node* panelCam = nullptr;
  TapArrow* csTapArw = nullptr;
  float moveSpeed = 600;
  std::vector<eng::TemplateRef> prehabRockets;
  std::vector<eng::TemplateRef> prehabCustomRockets;
  /// Scale of the built rocket against the body (the rocket art is drawn large).
  float rocketScale = 1;
  eng::Node* panelAdBtns = nullptr;
  eng::Node* panelDebugMode = nullptr;
  eng::Node* rectRocketSize = nullptr;
  eng::Node* rectObjectSize = nullptr;
  float sbarObjectSize = 100;

  // --- state ---
  float speed = 0;
  GameScene* ctrl = nullptr;
  ScreenInfo* scrInfo = nullptr;
  float panelBodyScale = 1;
  eng::Vec2 panelBodySize, panelBodySizeHalf;
  float spaceSize = 0;
  eng::Vec2 scrSize, scrPosCenter;
  eng::Node* rocket = nullptr;
  eng::Quat queRocket;
  eng::Vec2 camV2;
  eng::Vec3 camScl{1, 1, 1};
  int mode = kModeNotStarted;
  bool isTouch = false;
  eng::Vec2 touchV2;
  eng::Vec2 camV2sv;
  eng::Vec3 camSclsv{1, 1, 1};
  float dragPersv = 1;
  bool isBlackHole = false;
  eng::Vec2 posBlackHole;
  bool isZoom = false;
  float zoomPer = 0;
  eng::Vec2 uV2, mV2, mV2B, blV2;
  int touchCount = 0;
  float dragPer = 1;
  bool wheelFlag = false;
  float wheelFsum = 0;
  eng::Vec2 dragPoint;
  bool isTouch1st = false, isTouchObj = false;
  eng::Vec2 t1Bk, t1, t2;
  int cnt = 0;
  float camPerBk = 1, dragLength1st = 1;
  eng::Vec2 targetTouchCnvPosV2, targetCamV2;

  static void describe(eng::Schema<FlightController>& s);

  /// Start-up, from the scene controller once the body is laid out.
  void Init(GameScene* _ctrl, ScreenInfo& _scrInfo, eng::Node* _panelBody, float szMainpanelY,
            float _spaceSize);
  void update() override;

  // --- screens (from the scene controller) ---
  /// Flight screen: the rocket and its flames show.
  void dispRocket();
  /// Camera screen: the rocket hides; with isLoad the camera returns to where the photo was taken.
  void hideRocket(bool isLoad);
  /// Notes the camera as it is when a photo is taken.
  void saveRocket();
  void objectsRun(bool isMove);
  /// A zoom button is held: the zoom changes by `updown` per second on the camera screen.
  void cameraModeZoomOn(float updown);
  void cameraModeZoomOff() { isZoom = false; }
  void clearZero();

  // --- from the space objects ---
  /// A black hole at `v` (object-layer units) pulls this frame.
  void gravity(eng::Vec2 v);
  /// The rocket touched the black hole at `target`: the capture begins.
  void blackHoleIn(eng::Vec2 target);
  /// The rocket touched the sun: it burns.
  void hitSun();
  /// The rocket's trigger met a collider that belongs to no space object.
  void rocketTouched(eng::Collider& c);

  // --- developer controls (object size) ---
  void DebObjectSizeSlider(float v);
  void DebBtnOSup();
  void DebBtnOSdw();
  float objSize(float f);

 private:
  void HandleTouch();
  void beginPinch();
  /// The pinch target: the content point under the fingers' midpoint stays in place.
  void getCanvasCameraPoint(eng::Vec2 a, eng::Vec2 b);
  void steer(float dt);
  void coastAndRecentre(float dt);
  void applyBlackHole(float dt);
  void applyZoom(float dt);
  void applyPanLimit();
  void showRocket(bool shown);
  eng::Routine blackHoleIn2(eng::Vec2 target);
};
