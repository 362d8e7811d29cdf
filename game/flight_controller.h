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
#include "engine/input/input.h"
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
  /// Where the rocket is built, and the camera panel that holds everything in space.
  eng::Node* panelRocket = nullptr;
  RocketFlames* rocketFlames = nullptr;
  StarBackground* starBackground = nullptr;
  Spawner* spawner = nullptr;
  eng::Node* panelCam = nullptr;
  TapArrow* tapArrow = nullptr;
  /// Top speed, body units per second.
  float moveSpeed = 600;
  /// The ready-made rockets' templates, and the custom rocket's by body.
  std::vector<eng::TemplateRef> rocketTemplates;
  std::vector<eng::TemplateRef> customRocketTemplates;
  /// Scale of the built rocket against the body (the rocket art is drawn large).
  float rocketScale = 1;
  /// The developer's row of buttons and its mode panel, handed to the spawner.
  eng::Node* devButtons = nullptr;
  eng::Node* devModePanel = nullptr;
  /// What the developer's object size scales: the rocket (by default) and the object layer.
  eng::Node* rocketSizeTarget = nullptr;
  eng::Node* objectSizeTarget = nullptr;
  /// The developer's object size, percent.
  float objectSizePercent = 100;

  // --- state ---
  /// The rocket's speed this frame, body units per second.
  float speed = 0;
  GameScene* scene = nullptr;
  ScreenInfo* scrInfo = nullptr;
  /// The body panel: its scale, its size and half of it (its own units).
  float bodyScale = 1;
  eng::Vec2 bodySize, bodyHalfSize;
  /// Side of the star background: the pan limit.
  float spaceSize = 0;
  /// The body's size and centre on the screen, pixels.
  eng::Vec2 bodyScreenSize, bodyScreenCentre;
  eng::Node* rocket = nullptr;
  /// The rotation the rocket turns towards.
  eng::Quat targetRotation;
  /// The camera panel's place and scale it moves towards.
  eng::Vec2 cameraPos;
  eng::Vec3 cameraScale{1, 1, 1};
  int mode = kModeNotStarted;
  /// A finger steers this frame, at this screen point.
  bool steering = false;
  eng::Vec2 steerPoint;
  /// The camera as it was when the photo was taken.
  eng::Vec2 savedCameraPos;
  eng::Vec3 savedCameraScale{1, 1, 1};
  float savedZoom = 1;
  /// A black hole pulls this frame, from this place.
  bool blackHolePulls = false;
  eng::Vec2 blackHolePos;
  /// A zoom button is held, zooming at this rate per second.
  bool zoomHeld = false;
  float zoomRate = 0;
  /// This frame's steering vector (the finger's offset in half bodies), the rocket's own
  /// movement, what is scrolled past it instead and the black hole's pull.
  eng::Vec2 steerVector, ownMove, scroll, pull;
  /// Fingers down this frame (the wheel pinch counts two).
  int touchCount = 0;
  /// The camera screen's zoom.
  float zoom = 1;
  /// A mouse wheel pinch: going on, the fingers' distance from its centre, and the centre.
  bool wheelPinching = false;
  float wheelSpread = 0;
  eng::Vec2 wheelCentre;
  /// The touch began this frame; it began on a space object, at pokePoint.
  bool touchBegan = false, pokingObject = false;
  eng::Vec2 pokePoint, finger1, finger2;
  /// Out of the camera screen, the finger that steers among several, and whether it has moved
  /// since it went down (a resting one gives way to a new finger).
  int steerFinger = -1;
  bool steerFingerMoved = false;
  /// The zoom and the fingers' distance as the pinch began.
  float pinchStartZoom = 1, pinchStartSpread = 1;
  /// The fingers' midpoint (body units) and the content point under it, which stays there.
  eng::Vec2 pinchCentre, pinchContentPoint;

  static void describe(eng::Schema<FlightController>& s);

  /// Start-up, from the scene controller once the body is laid out; the console's height is
  /// not needed.
  void Init(GameScene* game, ScreenInfo& screen, eng::Node* body, float consoleHeight, float backgroundSize);
  /// Takes the body's size and place on screen (at start, and after the window changed its
  /// size): steering, the tap arrow and the developer buttons follow it; the flight goes on.
  void fitBody(eng::Node* body);
  void update() override;

  // --- screens (from the scene controller) ---
  /// Flight screen: the rocket and its flames show.
  void toFlightScreen();
  /// Camera screen: the rocket hides; with restoreCamera the camera returns to where the photo
  /// was taken.
  void toCameraScreen(bool restoreCamera);
  /// Notes the camera as it is when a photo is taken.
  void saveCamera();
  void setObjectsRunning(bool running);
  /// A zoom button is held: the zoom changes by `rate` per second on the camera screen.
  void startZoom(float rate);
  void stopZoom() { zoomHeld = false; }
  void resetMotion();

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
  void setObjectSizePercent(float percent);
  /// Ten percent up or down.
  void DebBtnOSup();
  void DebBtnOSdw();
  /// Scales the objects, the rocket and the scrolling by `factor` and divides the speed by it;
  /// returns the size in force (a factor of zero or less changes nothing).
  float setObjectSize(float factor);

 private:
  void readTouches();
  /// Of several fingers out of the camera screen, the one that steers: the one that moves.
  const eng::Touch& steeringTouch(const std::vector<eng::Touch>& touches);
  void beginPinch();
  /// The pinch target: the content point under the fingers' midpoint stays in place.
  void findPinchCentre(eng::Vec2 a, eng::Vec2 b);
  void steer(float dt);
  void coastAndRecentre(float dt);
  void applyBlackHole(float dt);
  void applyZoom(float dt);
  void applyPanLimit();
  void showRocket(bool shown);
  eng::Routine swallowRocket(eng::Vec2 target);
};
