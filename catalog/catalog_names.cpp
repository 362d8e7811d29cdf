// SPDX-License-Identifier: GPL-3.0-or-later
// Object names and categories.

#include <algorithm>
#include <array>

#include "base/language.h"
#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "catalog/catalog_index.h"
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
    no2 = 0;
  }
  return place->entry;
}

}  // namespace

void Catalog::objectName(int& no, int& no2, std::string& name, std::string& name2,
                              int& charCount) {
  name.clear();
  name2.clear();
  if (no2 < 0) no2 = 0;
  if (Language::isJapanese()) {
    Catalog::japaneseName(no, no2, name, name2);
  } else {
    Catalog::englishName(no, no2, name, name2);
  }
  charCount = utf16Length(name);
}

void Catalog::japaneseName(int no, int& no2, std::string& name, std::string& name2) {
  if (const CatalogEntry* e = lookUp(no, no2)) {
    name = e->ja;
    name2 = e->jaMarked;
  }
}

void Catalog::englishName(int no, int& no2, std::string& name, std::string& name2) {
  if (const CatalogEntry* e = lookUp(no, no2)) {
    name = e->en;
    name2 = e->en;
  }
}

int Catalog::categoryOf(int no, int no2) {
  const int category = catalogCategoryOf(no);
  if (category < 0) {
    eng::logInfo("catalog: no category for object ", no, "/", no2);
  }
  return category;
}

bool Catalog::isKnownKind(int& no, int& no2) {
  if (catalogVariantCount(no) <= 1) no2 = -1;
  int probe = no2;
  std::string name, name2;
  Catalog::japaneseName(no, probe, name, name2);
  return !name.empty() || !name2.empty();
}
