// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/summary_ctrl.h"

#include <algorithm>
#include <string>

#include "app/android_info.h"
#include "catalog/app_file.h"
#include "catalog/vector2_int.h"
#include "engine/core/transform3d.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "sound/main_sound.h"
#include "sound/audio_source_node.h"
#include "ui/push_button_custom.h"

// Eases a panel each frame towards a shown or a hidden place and fills it with tallies read from
// the picture files. The flag summaryDisp drives it all: summaryButton flips it, restingPlace
// picks the place from it and update moves the panel there. The method setting applies the same
// flag to the sound, the closer and the contents, so code that writes the flag directly has to
// call setting afterwards. Init has to run first, since it stores the sound player and sets both
// places.
void summaryCtrl::describe(eng::Schema<summaryCtrl>& s) {
  s.field("mySnd", &summaryCtrl::mySnd)
      .field("panelSummary", &summaryCtrl::panelSummary)
      .field("summaryHideY", &summaryCtrl::summaryHideY)
      .field("txtMsg", &summaryCtrl::txtMsg)
      .field("gageMax", &summaryCtrl::gageMax)
      .field("sizeGages", &summaryCtrl::sizeGages)
      .field("txtCounts", &summaryCtrl::txtCounts)
      .field("collectionButtons", &summaryCtrl::collectionButtons)
      .field("closer", &summaryCtrl::closer)
      .message("summaryButton", &summaryCtrl::summaryButton)
      .message("closeByOutsideTap", &summaryCtrl::closeByOutsideTap)
      .message("PushBtnSound", &summaryCtrl::PushBtnSound)
      .message("setting", &summaryCtrl::setting)
      .message("setData", &summaryCtrl::setData);
}
PLOMET_COMPONENT(summaryCtrl);

bool summaryCtrl::isPanelOn() const { return panelSummary && panelSummary->activeSelf(); }

void summaryCtrl::Init(const ScreenInfo& _scrInfo) {
  snd = _scrInfo.csMainSound;
  summaryDisp = false;
  summaryPosD = {0, 0};
  summaryPosH = {0, summaryHideY};
  if (!panelSummary) {
    eng::logWarning("summaryCtrl on ", node()->path(), " has no panel");
  } else {
    panelSummary->setActive(true);
    // Jumps to the hidden place instead of sliding there. It needs summaryPosH, so that is
    // assigned first.
    panelSummary->setAnchoredPosition(hiddenPlace());
  }
  if (closer) closer->setActive(false);
  if (mySnd) mySnd->stop();
}

void summaryCtrl::summaryButton() {
  summaryDisp = !summaryDisp;
  setting();
}

void summaryCtrl::closeByOutsideTap() {
  // summaryButton toggles, so without this check a tap while the panel is hidden would open it.
  if (!summaryDisp) return;
  PushBtnSound();
  summaryButton();
}

void summaryCtrl::PushBtnSound() {
  if (snd) snd->PlaySoundSE(mainSound::_SE_BUTTON);
}

void summaryCtrl::forceActive(bool tf) {
  // A repeated call with the same value does nothing, so the sound isn't started again and the tip
  // isn't replaced.
  if (panelSummary && panelSummary->activeSelf() != tf) {
    panelSummary->setActive(tf);
    setting();
  }
}

void summaryCtrl::setting() {
  if (closer) closer->setActive(isPanelOn() && summaryDisp);
  if (!isPanelOn() || !summaryDisp) {
    if (mySnd) mySnd->stop();
    return;
  }
  // The panel's own source is no part of the sound player, so it asks the effects switch itself.
  if (mySnd && AndroidInfo::isOn(AndroidInfo::getSe())) mySnd->play();
  setData();
}

void summaryCtrl::setData() {
  std::vector<Vector2Int> foundAndTotal;
  const std::string tip = AppFile::getSummaryDataFromFile(foundAndTotal);
  if (txtMsg) {
    // Off and on again, so that the reading aids are rebuilt from the new marked text.
    txtMsg->node()->setActive(false);
    txtMsg->setText(tip);
    txtMsg->node()->setActive(true);
  }
  for (std::size_t k = 0; k < foundAndTotal.size(); ++k) {
    const Vector2Int& pair = foundAndTotal[k];
    if (k < sizeGages.size() && sizeGages[k]) {
      // A category with a total of 0 gets an empty gauge instead of a division by zero. With 3
      // found of 12 and gageMax 200, the gauge is 50 wide.
      const float share = pair.y > 0 ? static_cast<float>(pair.x) / static_cast<float>(pair.y) : 0;
      sizeGages[k]->setSizeDelta({gageMax * share, sizeGages[k]->sizeDelta().y});
    }
    if (k < txtCounts.size() && txtCounts[k]) txtCounts[k]->setText(std::to_string(pair.x));
  }
}

// Both places are worked out afresh from summaryHideY, so repeated calls replace the lift and
// don't add up.
void summaryCtrl::setBottom(float sz) {
  summaryPosD = {0, sz};
  summaryPosH = {0, summaryHideY + sz};
  if (panelSummary) panelSummary->setAnchoredPosition(restingPlace());
}

eng::Vec2 summaryCtrl::hiddenPlace() const {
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
  // Moves the present top edge by the distance still to go to summaryPosH. The panel's current
  // position cancels out, so the result is the same in the middle of a slide.
  const float topWhenHidden = panelToScreen.transformPoint({0, top, 0}).y +
                              (summaryPosH.y - panelSummary->anchoredPosition().y) * unit;
  const float overlap = topWhenHidden - screen->rectMin().y;
  if (overlap <= 0) return summaryPosH;
  // The overlap is in canvas units and is divided by unit to get anchored units: with y -800, an
  // overlap of 30 and a unit of 0.5, the panel goes to -860.
  return {summaryPosH.x, summaryPosH.y - overlap / unit};
}

void summaryCtrl::update() {
  if (!panelSummary) return;
  // A frame of 0.05 s covers 0.4 of the remaining way. From 0.125 s on the step is held at 1, so a
  // slow frame lands on the target and doesn't overshoot.
  const float step = std::clamp(kSlideRate * eng::gameTime().deltaTime, 0.0f, 1.0f);
  const eng::Vec2 at = panelSummary->anchoredPosition();
  panelSummary->setAnchoredPosition(at + (restingPlace() - at) * step);
}

void summaryCtrl::enableCollection(eng::Node* target) {
  for (eng::Node* button : collectionButtons) {
    if (!button) continue;
    if (auto* push = button->getComponent<pushButtonCustom>()) push->go = target;
    button->setActive(true);
  }
}
