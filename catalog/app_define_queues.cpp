// SPDX-License-Identifier: GPL-3.0-or-later
// The research request from the picture book and the first-play queue, both kept in the
// preference store so they last across restarts.

#include <array>

#include "app/android_info.h"
#include "catalog/app_define.h"

namespace {

constexpr int kUsedUp = -1;

// What a new player meets first, as tally keys: 16/0, 36, 15/0, 24/0 and 15/5.
constexpr std::array<int, AppDefine::kKeyNextObj.size()> kFirstPlayQueue = {1600, 3600, 1500, 2400,
                                                                            1505};

}  // namespace

void AppDefine::setDicResearch(int no, int no2) {
  AndroidInfo::setPPintNoSave(kKeyResearcher, 1);
  AndroidInfo::setPPintNoSave(kKeyResearchNo1, no);
  AndroidInfo::setPPintNoSave(kKeyResearchNo2, no2);
  AndroidInfo::setPPsave();
}

bool AppDefine::getDicResearch(int& no, int& no2) {
  if (AndroidInfo::getPPint(kKeyResearcher, 0) != 1) {
    no = no2 = -1;
    return false;
  }
  no = AndroidInfo::getPPint(kKeyResearchNo1, 0);
  no2 = AndroidInfo::getPPint(kKeyResearchNo2, 0);
  AndroidInfo::setPPint(kKeyResearcher, 0);
  return true;
}

void AppDefine::setFirstPlayData() {
  if (AndroidInfo::getPPint(kKeyFirstPlayQueued, 0) != 0) return;
  AndroidInfo::setPPint(kKeyFirstPlayQueued, 1);
  for (std::size_t i = 0; i < kKeyNextObj.size(); ++i) {
    AndroidInfo::setPPint(kKeyNextObj[i], kFirstPlayQueue[i]);
  }
}

bool AppDefine::getFirstPlayData(int& no, int& no2) {
  no = no2 = -1;
  for (const char* key : kKeyNextObj) {
    const int v = AndroidInfo::getPPint(key, kUsedUp);
    if (v == kUsedUp) continue;
    no = v / kTallyKeyBase;
    no2 = v % kTallyKeyBase;
    AndroidInfo::setPPint(key, kUsedUp);
    return true;
  }
  return false;
}
