// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the catalog as JSON lines.

#include "catalog/catalog_print.h"

#include <nlohmann/json.hpp>

#include "catalog/catalog.h"
#include "catalog/catalog_entries.h"

namespace {

// One line in the readable form {"key": value, ...}; nlohmann does the escaping.
std::string jsonLine(const nlohmann::ordered_json& object) {
  // Put together by hand because dump() on the whole object leaves no space after colons and
  // commas.
  std::string line = "{";
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it != object.begin()) line += ", ";
    line += nlohmann::json(it.key()).dump() + ": " + it.value().dump();
  }
  return line + "}";
}

}  // namespace

int printCatalog(std::ostream& out) {
  for (std::size_t row = 0; row < catalogRows.size(); ++row) {
    for (std::size_t slot = 0; slot < catalogRows[row].size(); ++slot) {
      const CatalogEntry& e = catalogRows[row][slot];
      // namesIn takes no2 by reference and may write to it, so it gets a copy of the entry's
      // value.
      int no2 = e.no2;
      std::string ja, jaMarked, en, enAgain;
      Catalog::namesIn("ja", e.no, no2, ja, jaMarked);
      Catalog::namesIn("en", e.no, no2, en, enAgain);
      // The ordered type keeps the order of the assignments below, which is the order of the keys
      // in the printed line.
      nlohmann::ordered_json object;
      object["no"] = e.no;
      object["no2"] = e.no2;
      // Categories count from 1 but slots from 0, so the first entry printed has category 1 and
      // slot 0.
      object["category"] = row + 1;
      object["slot"] = slot;
      object["ja"] = ja;
      object["ja_marked"] = jaMarked;
      object["en"] = en;
      out << jsonLine(object) << '\n';
    }
  }
  return 0;
}
