// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalog of object kinds, read from the data file assets/catalog/objects.jsonl: one row
// per category, each in summary-slot order, with the English name, which the translations put
// into the game's language (Catalog::namesIn). Everything else about the catalog (lookups,
// categories, picking tables, the tally) is derived from these rows.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct CatalogEntry {
  int no;   // object number 0-114
  int no2;  // variant; 0 for numbers without variants
  std::string name;  // in English; translated with the context "object <no>/<no2>"
  /// The name without its reading aids is not simply the name with them taken out, so the
  /// translations give it as a message of its own.
  bool ownPlainName = false;
};

/// The catalog's six rows, index i holding category i + 1 (aliens … strange phenomena).
using CatalogRowTable = std::array<std::vector<CatalogEntry>, 6>;

/// The catalog file's rows, or nothing with the first problem as "FILE:LINE: what" in `error`.
/// A row is {"category": "alien"|"vehicle"|"floating"|"planet"|"constellation"|"strange",
/// "no": 0-999, "no2": 0-99, "name": "…"} with an optional "own_plain_name": true; a number's
/// variants are numbered from 0 up within its category, and no kind is given twice.
bool readCatalogRows(std::string_view text, const std::string& fileName, CatalogRowTable& rows, std::string& error);

/// Where the catalog file is read from; the source tree's until the program names its own.
void useCatalogFile(const std::filesystem::path& file);
const std::filesystem::path& catalogFile();
/// Reads the catalog file now; false with the problem in `error`. The program calls this at
/// start, so a bad row stops it before anything is shown.
bool loadCatalog(std::string& error);

/// The rows, read from the catalog file the first time they are asked for.
class CatalogRows {
 public:
  static constexpr std::size_t size() { return std::tuple_size_v<CatalogRowTable>; }
  const std::vector<CatalogEntry>& operator[](std::size_t row) const { return table()[row]; }
  CatalogRowTable::const_iterator begin() const { return table().begin(); }
  CatalogRowTable::const_iterator end() const { return table().end(); }

 private:
  static const CatalogRowTable& table();
};
inline constexpr CatalogRows catalogRows{};

/// The translations' context of an object's name: "object <no>/<no2>".
std::string objectNameContext(int no, int no2);
/// What the context of a name's own plain form adds to objectNameContext.
inline constexpr const char* kPlainNameContextEnd = ", without reading aids";

/// The object numbers of a row, one element per entry (so a number weighs as many elements as
/// it has variants).
std::vector<int> catalogNumbers(const std::vector<CatalogEntry>& row);
