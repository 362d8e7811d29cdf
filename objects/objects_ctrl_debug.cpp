// SPDX-License-Identifier: GPL-3.0-or-later
// The spawner's developer panel: a mode that stops the automatic spawning, and buttons that
// step through the templates of their group one variant at a time.

#include <string>

#include "app/android_info.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "objects/heading.h"
#include "objects/obj_base.h"
#include "objects/objects_ctrl.h"
#include "services/google_mobile_ads_client.h"

// Lets a developer call up chosen templates by button. DebInit must run first: it sizes the
// counters to the buttons and sums up the variants each one covers. _DebugDisp then clears the
// scene, shows the button's next variant and refreshes the labels, while isDebugMode keeps
// moveObjects from spawning on its own.
void objectsCtrl::DebInit(eng::Node* pab, eng::Node* pdm) {
  panelAdbtns = pab;
  panelDebugMode = pdm;
  setBtn();
  btnMax = static_cast<std::int32_t>(txts.size());
  btnNums.assign(btnMax, 0);
  btnNumsMax.assign(btnMax, 0);
  for (const debInfoRecord& d : debInfo) {
    const Vector2Int& b = d.btnNo_thisPrehabPatternMax;
    if (b.x >= 0 && b.x < btnMax) btnNumsMax[b.x] += b.y;
  }
  setTextCount();
  if (panelDebugMode) panelDebugMode->setActive(GoogleMobileAdsClient::isTestMode);
}

void objectsCtrl::setBtn() {
  if (panelAdbtns) panelAdbtns->setActive(isDebugMode);
  if (btnTxt) btnTxt->setText(isDebugMode ? "Test" : "Game");
}

void objectsCtrl::setTextCount() {
  for (std::size_t i = 0; i < txts.size() && i < btnNums.size(); ++i) {
    if (txts[i]) {
      txts[i]->setText(std::to_string(btnNums[i] + 1) + "\n/" + std::to_string(btnNumsMax[i]));
    }
  }
}

void objectsCtrl::_DebugMode() {
  // The scene is emptied on every switch, so objects of one mode do not linger in the other.
  DeleteObjects();
  isDebugMode = !isDebugMode;
  setBtn();
}

void objectsCtrl::_DebugDisp(int no) {
  if (no < 0 || no >= static_cast<int>(btnNums.size()) || btnNumsMax[no] <= 0 || !scrInfo) return;
  DeleteObjects();
  debNum = btnNums[no];
  // Wraps after the last variant, so further presses start over at the first.
  if (++btnNums[no] >= btnNumsMax[no]) btnNums[no] = 0;

  // Finds the template that holds this variant. With entries of 3 and 2 variants on the button,
  // number 4 passes the first (4 - 3 = 1) and shows variant 1 of the second. The index in debInfo
  // serves as the catalog number.
  int variant = debNum;
  for (std::size_t i = 0; i < debInfo.size(); ++i) {
    const Vector2Int& b = debInfo[i].btnNo_thisPrehabPatternMax;
    if (b.x != no) continue;
    if (variant < b.y) {
      degBk += uniform(-kDebugAngleSpread, kDebugAngleSpread);
      makeObject(rPosBk + upTurnedBy(degBk) * (makeLength / scrInfo->debObjSize / kDebugDistanceDivisor),
                 static_cast<int>(i), variant);
      break;
    }
    variant -= b.y;
  }
  setTextCount();
}

// The fallback of -1 is out of range, so _DebugDisp ignores it.
void objectsCtrl::PushDebugDisp(std::string_view no) { _DebugDisp(AndroidInfo::tryParse(no, -1)); }

void objectsCtrl::_DebugModeEz() {
  std::string list = "UNIQUE LIST\n";
  for (std::size_t i = 0; i < makedList.size(); ++i) {
    list.append("[").append(std::to_string(i)).append("]=");
    list.append(std::to_string(makedList[i].x)).append(",");
    list.append(std::to_string(makedList[i].y)).append("\n");
  }
  eng::logInfo(list);
}
