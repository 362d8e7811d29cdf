// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/research_summary.h"

#include <algorithm>
#include <string>

#include "catalog/found_tally.h"
#include "catalog/vector2_int.h"
#include "engine/core/log.h"
#include "engine/core/transform3d.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frame/screen_info.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"
#include "sound/sound_switches.h"
#include "widgets/swell_button.h"

// Fills a panel with the collection's counts and slides it between a shown and a hidden place.
// What appears depends on two things together: whether the panel node is active, and summaryDisp.
// After either changes, setting() brings the sound, the closer and the contents into line, while
// update() only moves the panel a little nearer to restingPlace() each frame. Init() comes first,
// because it sets both resting places and the sound player that the other methods use.
void ResearchSummary::describe(eng::Schema<ResearchSummary>& s) {
  s.field("sound", &ResearchSummary::sound)
      .field("panel", &ResearchSummary::panel)
      .field("hiddenY", &ResearchSummary::hiddenY)
      .field("tipText", &ResearchSummary::tipText)
      .field("gaugeWidth", &ResearchSummary::gaugeWidth)
      .field("gauges", &ResearchSummary::gauges)
      .field("foundCounts", &ResearchSummary::foundCounts)
      .field("collectionButtons", &ResearchSummary::collectionButtons)
      .field("closer", &ResearchSummary::closer)
      .message("summaryButton", &ResearchSummary::summaryButton)
      .message("closeByOutsideTap", &ResearchSummary::closeByOutsideTap)
      .message("PushBtnSound", &ResearchSummary::PushBtnSound)
      .message("setting", &ResearchSummary::setting)
      .message("setData", &ResearchSummary::setData);
}
PLOMET_COMPONENT(ResearchSummary);

bool ResearchSummary::isPanelOn() const { return panel && panel->activeSelf(); }

void ResearchSummary::Init(const ScreenInfo& screen) {
  soundPlayer_ = screen.csMainSound;
  summaryDisp = false;
  // Both places start without a lift, so setBottom() has to follow Init() or its lift is lost.
  shownPosition = {0, 0};
  hiddenPosition = {0, hiddenY};
  if (!panel) {
    eng::logWarning("ResearchSummary on ", node()->path(), " has no panel");
  } else {
    panel->setActive(true);
    // Set directly rather than left to update(), which would show the panel sliding away at the
    // start.
    panel->setAnchoredPosition(hiddenPlace());
  }
  if (closer) closer->setActive(false);
  if (sound) sound->stop();
}

void ResearchSummary::summaryButton() {
  summaryDisp = !summaryDisp;
  setting();
}

void ResearchSummary::closeByOutsideTap() {
  // summaryButton() toggles, so without this test a tap on an already hidden panel would open it.
  if (!summaryDisp) return;
  PushBtnSound();
  summaryButton();
}

void ResearchSummary::PushBtnSound() {
  if (soundPlayer_) soundPlayer_->PlaySoundSE(SoundPlayer::_SE_BUTTON);
}

// Does nothing when the state already matches, so repeated calls neither restart the sound nor
// fetch a new tip. summaryDisp is kept: a panel switched back on while it is true is refilled at
// once.
void ResearchSummary::forceActive(bool on) {
  if (panel && panel->activeSelf() != on) {
    panel->setActive(on);
    setting();
  }
}

void ResearchSummary::setting() {
  if (closer) closer->setActive(isPanelOn() && summaryDisp);
  if (!isPanelOn() || !summaryDisp) {
    if (sound) sound->stop();
    return;
  }
  // The panel's own source is no part of the sound player, so it asks the effects switch itself.
  if (sound && SoundSwitches::isOn(SoundSwitches::effects())) sound->play();
  setData();
}

void ResearchSummary::setData() {
  std::vector<Vector2Int> foundAndTotal;
  const std::string tip = FoundTally::summary(foundAndTotal);
  if (tipText) {
    // Off and on again, so that the reading aids are rebuilt from the new marked text.
    tipText->node()->setActive(false);
    tipText->setText(tip);
    tipText->node()->setActive(true);
  }
  // Row k of the tally belongs to gauge k and count k; lists that are shorter or have null entries
  // just leave those rows out.
  for (std::size_t k = 0; k < foundAndTotal.size(); ++k) {
    const Vector2Int& pair = foundAndTotal[k];
    if (k < gauges.size() && gauges[k]) {
      // For 3 found of 12 the share is 0.25, so a gaugeWidth of 200 gives 50. The casts prevent
      // integer division, and a total of 0 gives an empty gauge.
      const float share = pair.y > 0 ? static_cast<float>(pair.x) / static_cast<float>(pair.y) : 0;
      gauges[k]->setSizeDelta({gaugeWidth * share, gauges[k]->sizeDelta().y});
    }
    if (k < foundCounts.size() && foundCounts[k]) foundCounts[k]->setText(std::to_string(pair.x));
  }
}

void ResearchSummary::setBottom(float lift) {
  shownPosition = {0, lift};
  // Counted from hiddenY, not from the previous place, so repeated calls do not add up.
  hiddenPosition = {0, hiddenY + lift};
  if (panel) panel->setAnchoredPosition(restingPlace());
}

eng::Vec2 ResearchSummary::hiddenPlace() const {
  const eng::Node* parent = panel ? panel->parent() : nullptr;
  if (!parent) return hiddenPosition;
  const eng::Node* screen = parent;
  while (screen && !screen->getComponent<eng::Canvas>()) screen = screen->parent();
  if (!screen) return hiddenPosition;
  // The panel's top edge and one unit of its anchored y, both in the canvas's own units.
  const eng::Mat4 toScreen = screen->worldMatrix().inverse();
  const eng::Mat4 panelToScreen = toScreen * panel->worldMatrix();
  const eng::Mat4 parentToScreen = toScreen * parent->worldMatrix();
  const float top = panel->rectMin().y + panel->rectSize().y;
  // Subtracting the transformed origin cancels the parent's offset and leaves only its vertical
  // scale.
  const float unit = parentToScreen.transformPoint({0, 1, 0}).y - parentToScreen.transformPoint({0, 0, 0}).y;
  if (unit <= 0) return hiddenPosition;
  // Adds the way still to go to the present top edge, so the result is the same at any point of
  // the slide. With the top at 500, anchored y 0, hidden y -200 and unit 2, it is 100; above a
  // canvas bottom of 0 that overlap lowers the place by 50, to -250.
  const float topWhenHidden = panelToScreen.transformPoint({0, top, 0}).y +
                              (hiddenPosition.y - panel->anchoredPosition().y) * unit;
  const float overlap = topWhenHidden - screen->rectMin().y;
  if (overlap <= 0) return hiddenPosition;
  return {hiddenPosition.x, hiddenPosition.y - overlap / unit};
}

void ResearchSummary::update() {
  if (!panel) return;
  // A frame of 0.02 s covers 0.16 of the remaining way; from 0.125 s on the clamp lands the panel
  // exactly instead of overshooting.
  const float step = std::clamp(kSlideRate * eng::gameTime().deltaTime, 0.0f, 1.0f);
  const eng::Vec2 at = panel->anchoredPosition();
  panel->setAnchoredPosition(at + (restingPlace() - at) * step);
}

void ResearchSummary::enableCollection(eng::Node* target) {
  for (eng::Node* button : collectionButtons) {
    if (!button) continue;
    if (auto* push = button->getComponent<SwellButton>()) push->target = target;
    button->setActive(true);
  }
}
