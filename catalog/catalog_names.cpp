// SPDX-License-Identifier: GPL-3.0-or-later
// Object names and categories.

#include <algorithm>
#include <array>

#include "base/language.h"
#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"
#include "catalog/catalog_index.h"
#include "catalog/ruby_text.h"
#include "catalog/utf16_text.h"
#include "engine/core/log.h"

namespace {

// The floating things without variants are recorded as variant 0.
constexpr std::array<int, 3> kVariantZeroNumbers = {0, 1, 13};

// Writes no2 only when the pair is found and the number is in the list above; otherwise the
// caller's value stands.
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

std::string objectNameContext(int no, int no2) { return "object " + std::to_string(no) + "/" + std::to_string(no2); }

void Catalog::objectName(int& no, int& no2, std::string& name, std::string& name2,
                              int& charCount) {
  // namesIn leaves the names alone for an unknown pair, so clearing them first is what makes such
  // a pair come out empty, with a count of 0.
  name.clear();
  name2.clear();
  if (no2 < 0) no2 = 0;
  Catalog::namesIn(Language::code(), no, no2, name, name2);
  charCount = utf16Length(name);
}

void Catalog::namesIn(const std::string& code, int no, int& no2, std::string& name, std::string& name2) {
  const CatalogEntry* e = lookUp(no, no2);
  if (!e) return;
  // Built from the entry's own numbers, since the caller's no2 may be -1 where the translations
  // say 0.
  const std::string context = objectNameContext(e->no, e->no2);
  name2 = Language::translateInto(code, context, e->name);
  if (!Language::recordOf(code).readingAids) {
    name = name2;
  } else if (e->ownPlainName) {
    // The English text is the same as for name2; only the longer context, such as "object 15/5,
    // without reading aids", tells the two messages apart.
    name = Language::translateInto(code, context + kPlainNameContextEnd, e->name);
  } else {
    name = RubyText().plainText(name2);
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
  // lookUp may set its argument to 0, so it gets a copy and the -1 set above reaches the caller.
  int probe = no2;
  return lookUp(no, probe) != nullptr;
}
