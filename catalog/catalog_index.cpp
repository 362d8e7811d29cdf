// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog index, built once from the rows.

#include "catalog/catalog_index.h"

#include <unordered_map>
#include <vector>

#include "catalog/catalog.h"

namespace {

// Turns the catalog rows into two lookups, entries by tally key and facts by object number, both
// filled in one pass at the first call. The three public functions share that one index. It keeps
// pointers into the loaded rows and is not rebuilt, so the catalog file must be settled before the
// first lookup.
struct NumberFacts {
  int variants = 0;
  int category = -1;
};

struct CatalogIndex {
  std::unordered_map<int, CatalogPlace> places;  // by tally key
  std::vector<NumberFacts> numbers;              // by no

  CatalogIndex() {
    for (std::size_t row = 0; row < catalogRows.size(); ++row) {
      const auto& entries = catalogRows[row];
      for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        const CatalogEntry& e = entries[slot];
        places[key(e.no, e.no2)] = {&e, static_cast<int>(row) + 1, static_cast<int>(slot)};
        // Numbers that no row uses keep 0 variants and category -1, which the lookups read as
        // unknown.
        if (static_cast<std::size_t>(e.no) >= numbers.size()) numbers.resize(e.no + 1);
        numbers[e.no].variants += 1;
        numbers[e.no].category = static_cast<int>(row) + 1;
      }
    }
  }
  static int key(int no, int no2) { return Catalog::tallyKey(no, no2); }
  const NumberFacts* facts(int no) const {
    return no >= 0 && static_cast<std::size_t>(no) < numbers.size() ? &numbers[no] : nullptr;
  }
};

const CatalogIndex& catalogIndex() {
  static const CatalogIndex index;
  return index;
}

}  // namespace

std::optional<CatalogPlace> findCatalogPlace(int no, int no2) {
  const CatalogIndex& index = catalogIndex();
  const NumberFacts* facts = index.facts(no);
  if (!facts || facts->variants == 0) return std::nullopt;
  // A lone variant answers to whatever no2 comes in, such as the -1 that the random pick hands
  // out.
  if (facts->variants == 1) no2 = 0;
  // Needed before the key is built: 1/100 would give key 200, which belongs to 2/0.
  if (no2 < 0 || no2 >= facts->variants) return std::nullopt;
  auto it = index.places.find(CatalogIndex::key(no, no2));
  if (it == index.places.end()) return std::nullopt;
  return it->second;
}

int catalogVariantCount(int no) {
  const NumberFacts* facts = catalogIndex().facts(no);
  return facts ? facts->variants : 0;
}

int catalogCategoryOf(int no) {
  const NumberFacts* facts = catalogIndex().facts(no);
  return facts ? facts->category : -1;
}
