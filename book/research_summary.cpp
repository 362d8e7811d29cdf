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

void ResearchSummary::describe(eng::Schema<ResearchSummary>& s) {
  s.field("mySnd", &ResearchSummary::mySnd)
      .field("panelSummary", &ResearchSummary::panelSummary)
      .field("summaryHideY", &ResearchSummary::summaryHideY)
      .field("txtMsg", &ResearchSummary::txtMsg)
      .field("gageMax", &ResearchSummary::gageMax)
      .field("sizeGages", &ResearchSummary::sizeGages)
      .field("txtCounts", &ResearchSummary::txtCounts)
      .field("collectionButtons", &ResearchSummary::collectionButtons)
      .field("closer", &ResearchSummary::closer)
      .message("summaryButton", &ResearchSummary::summaryButton)
      .message("closeByOutsideTap", &ResearchSummary::closeByOutsideTap)
      .message("PushBtnSound", &ResearchSummary::PushBtnSound)
      .message("setting", &ResearchSummary::setting)
      .message("setData", &ResearchSummary::setData);
}
PLOMET_COMPONENT(ResearchSummary);

bool ResearchSummary::isPanelOn() const { return panelSummary && panelSummary->activeSelf(); }

void ResearchSummary::Init(const ScreenInfo& _scrInfo) {
  snd = _scrInfo.csMainSound;
  summaryDisp = false;
  summaryPosD = {0, 0};
  summaryPosH = {0, summaryHideY};
  if (!panelSummary) {
    eng::logWarning("summaryCtrl on ", node()->path(), " has no panel");
  } else {
    panelSummary->setActive(true);
    panelSummary->setAnchoredPosition(hiddenPlace());
  }
  if (closer) closer->setActive(false);
  if (mySnd) mySnd->stop();
}

void ResearchSummary::summaryButton() {
  summaryDisp = !summaryDisp;
  setting();
}

void ResearchSummary::closeByOutsideTap() {
  if (!summaryDisp) return;
  PushBtnSound();
  summaryButton();
}

void ResearchSummary::PushBtnSound() {
  if (snd) snd->PlaySoundSE(SoundPlayer::_SE_BUTTON);
}

void ResearchSummary::forceActive(bool tf) {
  if (panelSummary && panelSummary->activeSelf() != tf) {
    panelSummary->setActive(tf);
    setting();
  }
}

void ResearchSummary::setting() {
  if (closer) closer->setActive(isPanelOn() && summaryDisp);
  if (!isPanelOn() || !summaryDisp) {
    if (mySnd) mySnd->stop();
    return;
  }
  // The panel's own source is no part of the sound player, so it asks the effects switch itself.
  if (mySnd && SoundSwitches::isOn(SoundSwitches::effects())) mySnd->play();
  setData();
}

void ResearchSummary::setData() {
  std::vector<Vector2Int> foundAndTotal;
  const std::string tip = FoundTally::summary(foundAndTotal);
  if (txtMsg) {
    // Off and on again, so that the reading aids are rebuilt from the new marked text.
    txtMsg->node()->setActive(false);
    txtMsg->setText(tip);
    txtMsg->node()->setActive(true);
  }
  for (std::size_t k = 0; k < foundAndTotal.size(); ++k) {
    const Vector2Int& pair = foundAndTotal[k];
    if (k < sizeGages.size() && sizeGages[k]) {
      const float share = pair.y > 0 ? static_cast<float>(pair.x) / static_cast<float>(pair.y) : 0;
      sizeGages[k]->setSizeDelta({gageMax * share, sizeGages[k]->sizeDelta().y});
    }
    if (k < txtCounts.size() && txtCounts[k]) txtCounts[k]->setText(std::to_string(pair.x));
  }
}

void ResearchSummary::setBottom(float sz) {
  summaryPosD = {0, sz};
  summaryPosH = {0, summaryHideY + sz};
  if (panelSummary) panelSummary->setAnchoredPosition(restingPlace());
}

eng::Vec2 ResearchSummary::hiddenPlace() const {
  const eng::Node* parent = panelSummary ? panelSummary->parent() : nullptr;
  if (!parent) return summaryPosH;
  const eng::Node* screen = parent;
  while (screen && !screen->getComponent<eng::Canvas>()) screen = screen->parent();
  if (!screen) return summaryPosH;
  // The panel's top edge and one unit of its anchored y, both in the canvas's own units.
  const eng::Mat4 toScreen = screen->worldMatrix().inverse();
  const eng::Mat4 panelToScreen = toScreen * panelSummary->worldMatrix();
  const eng::Mat4 parentToScreen = toScreen * parent->worldMatrix();
  const float top = panelSummary->rectMin().y + panelSummary->rectSize().y;
  const float unit = parentToScreen.transformPoint({0, 1, 0}).y - parentToScreen.transformPoint({0, 0, 0}).y;
  if (unit <= 0) return summaryPosH;
  const float topWhenHidden = panelToScreen.transformPoint({0, top, 0}).y +
                              (summaryPosH.y - panelSummary->anchoredPosition().y) * unit;
  const float overlap = topWhenHidden - screen->rectMin().y;
  if (overlap <= 0) return summaryPosH;
  return {summaryPosH.x, summaryPosH.y - overlap / unit};
}

void ResearchSummary::update() {
  if (!panelSummary) return;
  const float step = std::clamp(kSlideRate * eng::gameTime().deltaTime, 0.0f, 1.0f);
  const eng::Vec2 at = panelSummary->anchoredPosition();
  panelSummary->setAnchoredPosition(at + (restingPlace() - at) * step);
}

void ResearchSummary::enableCollection(eng::Node* target) {
  for (eng::Node* button : collectionButtons) {
    if (!button) continue;
    if (auto* push = button->getComponent<SwellButton>()) push->target = target;
    button->setActive(true);
  }
}
