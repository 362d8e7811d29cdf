// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the catalog file (assets/catalog/objects.jsonl): any text is read or refused with its
// file and line, and a catalog that reads has every category and no kind twice.
#include <cstdlib>
#include <set>
#include <utility>

#include "catalog/catalog_entries.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CatalogRowTable rows;
  std::string error;
  if (!readCatalogRows(fuzz::text(data, size), "objects.jsonl", rows, error)) {
    if (error.rfind("objects.jsonl:", 0) != 0) std::abort();
    return 0;
  }
  std::set<std::pair<int, int>> kinds;
  for (const auto& row : rows) {
    if (row.empty()) std::abort();
    for (const CatalogEntry& e : row) {
      if (!kinds.insert({e.no, e.no2}).second) std::abort();
    }
  }
  return 0;
}
