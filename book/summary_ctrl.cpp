// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/summary_ctrl.h"

#include <algorithm>
#include <string>

#include "app/android_info.h"
#include "catalog/app_file.h"
#include "catalog/vector2_int.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text.h"
#include "sound/audio_source_node.h"
#include "ui/push_button_custom.h"

void summaryCtrl::describe(eng::Schema<summaryCtrl>& s) {
  s.field("mySnd", &summaryCtrl::mySnd)
      .field("panelSummary", &summaryCtrl::panelSummary)
      .field("summaryHideY", &summaryCtrl::summaryHideY)
      .field("txtMsg", &summaryCtrl::txtMsg)
      .field("gageMax", &summaryCtrl::gageMax)
      .field("sizeGages", &summaryCtrl::sizeGages)
      .field("txtCounts", &summaryCtrl::txtCounts)
      .field("collectionButtons", &summaryCtrl::collectionButtons)
      .message("summaryButton", &summaryCtrl::summaryButton)
      .message("setting", &summaryCtrl::setting)
      .message("setData", &summaryCtrl::setData);
}
PLOMET_COMPONENT(summaryCtrl);

bool summaryCtrl::isPanelOn() const { return panelSummary && panelSummary->activeSelf(); }

void summaryCtrl::Init(const ScreenInfo& /*_scrInfo*/) {
  summaryDisp = false;
  summaryPosD = {0, 0};
  summaryPosH = {0, summaryHideY};
  if (!panelSummary) {
    eng::logWarning("summaryCtrl on ", node()->path(), " has no panel");
  } else {
    panelSummary->setAnchoredPosition(summaryPosH);
    panelSummary->setActive(true);
  }
  if (mySnd) mySnd->stop();
}

void summaryCtrl::summaryButton() {
  summaryDisp = !summaryDisp;
  setting();
}

void summaryCtrl::forceActive(bool tf) {
  if (panelSummary && panelSummary->activeSelf() != tf) {
    panelSummary->setActive(tf);
    setting();
  }
}

void summaryCtrl::setting() {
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
      const float share = pair.y > 0 ? static_cast<float>(pair.x) / static_cast<float>(pair.y) : 0;
      sizeGages[k]->setSizeDelta({gageMax * share, sizeGages[k]->sizeDelta().y});
    }
    if (k < txtCounts.size() && txtCounts[k]) txtCounts[k]->setText(std::to_string(pair.x));
  }
}

void summaryCtrl::setBottom(float sz) {
  summaryPosD = {0, sz};
  summaryPosH = {0, summaryHideY + sz};
  if (panelSummary) panelSummary->setAnchoredPosition(restingPlace());
}

void summaryCtrl::update() {
  if (!panelSummary) return;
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
