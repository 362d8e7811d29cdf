// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The research summary: a panel that slides up from the bottom of the book and the game scene
// with, per object category, a gauge and the number of catalog entries found in the pictures,
// and one tip. Its sound plays while it is shown. The scene controllers switch it on and off
// (forceActive) and show or hide it (summaryDisp, then setting()).

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace eng {
class Text;
}
class AudioSourceNode;
class SoundPlayer;
struct ScreenInfo;

class ResearchSummary : public eng::Component {
 public:
  /// Share of the remaining distance the panel covers per second of frame time.
  static constexpr float kSlideRate = 8;

  AudioSourceNode* sound = nullptr;
  /// The sliding panel; switching it off hides the whole summary.
  eng::Node* panel = nullptr;
  /// Anchored y of the panel when hidden.
  float hiddenY = 0;
  /// The tip; carries the reading aids.
  eng::Text* tipText = nullptr;
  /// Width of a full gauge.
  float gaugeWidth = 0;
  /// Gauges and found counts in the order aliens, vehicles, floating things, planets,
  /// constellations, strange phenomena.
  std::vector<eng::Node*> gauges;
  std::vector<eng::Text*> foundCounts;
  /// Buttons over the rows and an "all" button that open the collection page; hidden unless
  /// the scene has one (enableCollection).
  std::vector<eng::Node*> collectionButtons;
  /// An invisible target over the whole screen behind the panel, on only while the panel is
  /// shown: a tap anywhere outside the panel closes it, since in the game the shown panel
  /// covers the console with its own summary button. May be absent.
  eng::Node* closer = nullptr;

  // runtime
  eng::Vec2 shownPosition;
  eng::Vec2 hiddenPosition;
  /// The panel is to be shown; the scene controllers toggle it directly.
  bool summaryDisp = false;

  static void describe(eng::Schema<ResearchSummary>& s);
  void update() override;

  /// Hidden at its resting place, switched on, silent; keeps the scene's sound player for the
  /// panel's own buttons.
  void Init(const ScreenInfo& screen);
  /// Shows or hides the panel (for a button on the panel itself).
  void summaryButton();
  /// A tap outside the shown panel: the button sound, then the panel hides.
  void closeByOutsideTap();
  /// The button sound for the panel's own buttons.
  void PushBtnSound();
  /// Switches the whole panel on or off when it is not so already, then applies the state.
  void forceActive(bool on);
  /// Sound and contents after the state: both only while switched on and shown, the sound
  /// only with sound effects on.
  void setting();
  /// Counts, gauges and a new tip from the picture files.
  void setData();
  /// Shows the collection buttons and sends their taps to `target`'s handlers.
  void enableCollection(eng::Node* target);
  /// Lifts both resting places by `lift` (the banner's height) and goes to the current one.
  void setBottom(float lift);

 private:
  bool isPanelOn() const;
  eng::Vec2 restingPlace() const { return summaryDisp ? shownPosition : hiddenPlace(); }
  /// hiddenPosition, lowered as far as needed to put the panel's top edge below the screen's
  /// bottom edge: a banner lift or a tall screen must not leave a strip of it peeking.
  eng::Vec2 hiddenPlace() const;

  SoundPlayer* soundPlayer_ = nullptr;
};
