// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// First-time guidance of the game scene: after a while of flying a balloon with an animated
// finger points at the camera button; on the camera screen a second balloon points at the
// Shutter. Once the player has pressed the Shutter the guidance never shows again on this
// device. The scene controller drives it through the calls below; it counts down by itself.

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

class GuidanceBalloons : public eng::Component {
 public:
  /// Preference set to 1 once the player has pressed the Shutter; 0 (absent) before.
  static constexpr const char* kKeyFinished = "GAIDANCE_NDF";

  // --- set up with the scene ---
  /// Balloon on the flight screen, pointing at the camera button.
  eng::Node* balloon1 = nullptr;
  /// Balloon on the camera screen, pointing at the Shutter.
  eng::Node* balloon2 = nullptr;
  /// The finger on each screen. Their positions as placed in the scene are the start and the
  /// end of the finger's stroke.
  eng::Node* finger1 = nullptr;
  eng::Node* finger2 = nullptr;
  /// Seconds of play before the first balloon.
  float waitTimeToDisplay = 0;
  /// Seconds each balloon stays up.
  float displayTimeBalloon1 = 0;
  float displayTimeBalloon2 = 0;
  /// Finger strokes per balloon's time.
  float strokesPerBalloon = 1;
  /// Share 0–1 of the way from start to end along x and y, over a stroke's time 0–1.
  eng::Curve fingerMoveX;
  eng::Curve fingerMoveY;
  /// Shows the guidance even on a device that has finished it (for trying the scene out).
  bool showEvenIfFinished = false;

  // --- runtime ---
  /// Seconds left until showing (while hidden) or until hiding (while shown).
  float timeLeft = 0;
  /// Balloons and fingers are shown.
  bool shown = false;
  /// The guidance is over for this scene.
  bool over = false;
  /// True on the flight screen, false on the camera screen.
  bool onFlightScreen = true;
  /// The first / second balloon has been shown in this scene.
  bool balloon1Shown = false;
  bool balloon2Shown = false;
  /// Stroke start and end.
  eng::Vec2 strokeStart;
  eng::Vec2 strokeEnd;
  /// Seconds of one stroke on each screen.
  float stroke1Time = 0;
  float stroke2Time = 0;
  /// Stroke progress 0–1 and the finger's position, last computed.
  float strokeProgress = 0;
  eng::Vec2 fingerPos;

  static void describe(eng::Schema<GuidanceBalloons>& s);
  void update() override;

  /// Starts the countdown to the first balloon, or the over state on a device that has
  /// finished the guidance. The width is not needed.
  void Init(float panelBodyWidth);
  /// Shows or hides both balloons and both fingers as `shown` says. Each balloon sits on its own
  /// screen's panel, so only the current screen's one is seen.
  void applyShown();
  /// For buttons that leave the current screen: a first balloon goes for the rest of the scene
  /// (a second may still follow), a second balloon ends the guidance for the scene.
  void hideIfShown();
  /// Ends the guidance for this scene; `remember` also remembers it on the device.
  void endGuidance(bool remember);
  /// Back on the flight screen.
  void toFlightScreen();
  /// On the camera screen: a shown balloon, or a first one already seen, makes way for the
  /// second balloon.
  void toCameraScreen();

 private:
  /// Finger position `elapsed` seconds into a balloon's time, with strokes `stroke` seconds long.
  eng::Vec2 fingerAt(float elapsed, float stroke);
  void placeFinger(eng::Node* finger, float displayTime, float stroke);
};
