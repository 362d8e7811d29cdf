// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lookups over the checked-in catalog rows: where an object kind sits, how many variants a
// number has and which category it belongs to.

#include <optional>

#include "catalog/catalog_entries.h"

/// An entry with its place in the collection tally.
struct CatalogPlace {
  const CatalogEntry* entry;
  int category;  // 1-6
  int slot;      // position in the category's row
};

/// The entry of (no, no2). A number without variants answers whatever no2 is; a number with
/// variants only for a variant in range. Unknown pairs give nothing.
std::optional<CatalogPlace> findCatalogPlace(int no, int no2);

/// Variants of a number: 1 for a number without variants, 0 for an unknown number.
int catalogVariantCount(int no);

/// Category 1-6 of a number, or -1 for an unknown number.
int catalogCategoryOf(int no);
