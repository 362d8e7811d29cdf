// SPDX-License-Identifier: GPL-3.0-or-later
// Object names and categories.

#include <algorithm>
#include <array>

#include "app/android_info.h"
#include "catalog/app_define.h"
#include "catalog/app_define_index.h"
#include "catalog/utf16_text.h"
#include "engine/core/log.h"

namespace {

// The floating things without variants are recorded as variant 0.
constexpr std::array<int, 3> kVariantZeroNumbers = {0, 1, 13};

const CatalogEntry* lookUp(int no, int& no2) {
  const auto place = findCatalogPlace(no, no2);
  if (!place) return nullptr;
  if (std::find(kVariantZeroNumbers.begin(), kVariantZeroNumbers.end(), no) !=
      kVariantZeroNumbers.end()) {
    // Done only after a match; for an unknown pair the caller's no2 stays as it was.
    no2 = 0;
  }
  return place->entry;
}

}  // namespace

void AppDefine::getObjectName(int& no, int& no2, std::string& name, std::string& name2,
                              int& mojiCnt) {
  // The language lookups leave the names alone for an unknown pair, so they are emptied here
  // first; mojiCnt then comes out as 0.
  name.clear();
  name2.clear();
  if (no2 < 0) no2 = 0;
  if (AndroidInfo::isJapanLang()) {
    getObjectNameJp(no, no2, name, name2);
  } else {
    getObjectNameEng(no, no2, name, name2);
  }
  mojiCnt = utf16Length(name);
}

void AppDefine::getObjectNameJp(int no, int& no2, std::string& name, std::string& name2) {
  if (const CatalogEntry* e = lookUp(no, no2)) {
    name = e->ja;
    name2 = e->jaMarked;
  }
}

void AppDefine::getObjectNameEng(int no, int& no2, std::string& name, std::string& name2) {
  if (const CatalogEntry* e = lookUp(no, no2)) {
    name = e->en;
    name2 = e->en;
  }
}

int AppDefine::getFilterNo(int no, int no2) {
  // Only `no` decides the category; no2 is just logged.
  const int category = catalogCategoryOf(no);
  if (category < 0) {
    eng::logInfo("<color=red>Warn! no is null=", no, ",", no2, "</color>");
  }
  return category;
}

bool AppDefine::picObjectsFromNo(int& no, int& no2) {
  // Unknown numbers count 0 variants and get -1 as well, then fail the name lookup below.
  if (catalogVariantCount(no) <= 1) no2 = -1;
  // The lookup may set its variant to 0, as it does for number 13. Working on a copy keeps the -1
  // for the caller.
  int probe = no2;
  std::string name, name2;
  getObjectNameJp(no, probe, name, name2);
  return !name.empty() || !name2.empty();
}
