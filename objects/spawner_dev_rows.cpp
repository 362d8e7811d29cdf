// SPDX-License-Identifier: GPL-3.0-or-later
// The spawner's developer panel: a mode that stops the automatic spawning, and buttons that
// step through the templates of their group one variant at a time.

#include <string>

#include "base/parse.h"
#include "catalog/vector2_int.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "objects/heading.h"
#include "objects/space_object.h"
#include "objects/spawner.h"
#include "services/ad_pacer.h"

void Spawner::DebInit(eng::Node* pab, eng::Node* pdm) {
  panelAdbtns = pab;
  panelDebugMode = pdm;
  setBtn();
  btnMax = static_cast<std::int32_t>(txts.size());
  btnNums.assign(btnMax, 0);
  btnNumsMax.assign(btnMax, 0);
  for (const DevSpawnRow& d : debInfo) {
    const Vector2Int& b = d.btnNo_thisPrehabPatternMax;
    if (b.x >= 0 && b.x < btnMax) btnNumsMax[b.x] += b.y;
  }
  setTextCount();
  if (panelDebugMode) panelDebugMode->setActive(AdPacer::isTestMode);
}

void Spawner::setBtn() {
  if (panelAdbtns) panelAdbtns->setActive(isDebugMode);
  if (btnTxt) btnTxt->setText(isDebugMode ? "Test" : "Game");
}

void Spawner::setTextCount() {
  for (std::size_t i = 0; i < txts.size() && i < btnNums.size(); ++i) {
    if (txts[i]) {
      txts[i]->setText(std::to_string(btnNums[i] + 1) + "\n/" + std::to_string(btnNumsMax[i]));
    }
  }
}

void Spawner::_DebugMode() {
  DeleteObjects();
  isDebugMode = !isDebugMode;
  setBtn();
}

void Spawner::_DebugDisp(int no) {
  if (no < 0 || no >= static_cast<int>(btnNums.size()) || btnNumsMax[no] <= 0 || !scrInfo) return;
  DeleteObjects();
  debNum = btnNums[no];
  if (++btnNums[no] >= btnNumsMax[no]) btnNums[no] = 0;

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

void Spawner::PushDebugDisp(std::string_view no) { _DebugDisp(Parse::numberOr(no, -1)); }

void Spawner::_DebugModeEz() {
  std::string list = "UNIQUE LIST\n";
  for (std::size_t i = 0; i < makedList.size(); ++i) {
    list.append("[").append(std::to_string(i)).append("]=");
    list.append(std::to_string(makedList[i].x)).append(",");
    list.append(std::to_string(makedList[i].y)).append("\n");
  }
  eng::logInfo(list);
}
