// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the catalog file, checked row by row.

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "catalog/catalog_entries.h"
#include "engine/core/log.h"
#include "engine/files/atomic_file.h"

namespace {

namespace fs = std::filesystem;

// The categories' names in the file, in row order.
constexpr std::array<std::string_view, 6> kCategoryNames = {"alien", "vehicle", "floating",
                                                            "planet", "constellation", "strange"};
constexpr int kMaxNumber = 999;
// Must stay below Catalog::kTallyKeyBase, so that keys of neighbouring numbers cannot meet: 1/99
// gives 199 and 2/0 gives 200.
constexpr int kMaxVariant = 99;
constexpr std::size_t kMaxFileBytes = 1u << 20;

// The one catalog in memory. `read` means that no further attempt to read the file is due, which
// also holds after a failed read in CatalogRows::table().
struct LoadedTable {
  fs::path file = fs::path(PLOMET_SOURCE_ASSETS) / "catalog" / "objects.jsonl";
  CatalogRowTable rows;
  bool read = false;
  std::mutex mutex;
};

// Built on first call, so it is ready even for code that runs during static initialization.
LoadedTable& loadedTable() {
  static LoadedTable t;
  return t;
}

// The caller must hold t.mutex. The rows are read into a local table and moved over only when the
// whole file is sound, so a failure leaves `t` as it was.
bool readFileInto(LoadedTable& t, std::string& error) {
  const auto text = eng::readWholeFile(t.file, kMaxFileBytes);
  CatalogRowTable rows;
  if (!text) {
    error = t.file.string() + ": the catalog cannot be read";
    return false;
  }
  if (!readCatalogRows(*text, t.file.string(), rows, error)) return false;
  t.rows = std::move(rows);
  t.read = true;
  return true;
}

// One row's problem, or empty when the row is sound.
std::string rowProblem(const nlohmann::json& row, CatalogEntry& entry, int& category) {
  if (!row.is_object()) return "a row is a JSON object";
  // An unknown key is refused, so a misspelt "own_plain_name" is reported instead of passing as
  // false.
  for (const auto& [key, value] : row.items()) {
    if (key != "category" && key != "no" && key != "no2" && key != "name" && key != "own_plain_name") {
      return "unknown key \"" + key + "\"";
    }
  }
  const auto cat = row.find("category");
  if (cat == row.end() || !cat->is_string()) return "\"category\" is missing or not a text";
  const auto at = std::find(kCategoryNames.begin(), kCategoryNames.end(), cat->get<std::string>());
  if (at == kCategoryNames.end()) return "unknown category \"" + cat->get<std::string>() + "\"";
  // This is the row index, counted from 0: "alien" gives 0 here and category 1 in the lookups.
  category = static_cast<int>(at - kCategoryNames.begin());
  const auto no = row.find("no"), no2 = row.find("no2");
  // The type is tested before the comparisons, and a value written as 3.0 is refused because it
  // parses as a floating-point number.
  if (no == row.end() || !no->is_number_integer() || *no < 0 || *no > kMaxNumber) {
    return "\"no\" is missing or not a whole number from 0 to " + std::to_string(kMaxNumber);
  }
  if (no2 == row.end() || !no2->is_number_integer() || *no2 < 0 || *no2 > kMaxVariant) {
    return "\"no2\" is missing or not a whole number from 0 to " + std::to_string(kMaxVariant);
  }
  const auto name = row.find("name");
  if (name == row.end() || !name->is_string() || name->get<std::string>().empty()) {
    return "\"name\" is missing or empty";
  }
  const auto own = row.find("own_plain_name");
  if (own != row.end() && !own->is_boolean()) return "\"own_plain_name\" is true or false";
  entry = {no->get<int>(), no2->get<int>(), name->get<std::string>(), own != row.end() && own->get<bool>()};
  return {};
}

}  // namespace

// Stops at the first problem, and `rows` may then hold the entries before it, so a caller should
// use them only when this returns true.
bool readCatalogRows(std::string_view text, const std::string& fileName, CatalogRowTable& rows, std::string& error) {
  rows = {};
  std::map<int, std::pair<int, int>> numbers;  // no: (category, variants so far)
  std::istringstream lines{std::string(text)};
  std::string line;
  int lineNo = 0;
  const auto fail = [&](const std::string& what) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + what;
    return false;
  };
  while (std::getline(lines, line)) {
    // Counted before blank lines and # lines are skipped, so the number in an error matches the
    // line in the file.
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    const nlohmann::json row = nlohmann::json::parse(line, nullptr, false);
    if (row.is_discarded()) return fail("not a JSON object");
    CatalogEntry entry{};
    int category = 0;
    if (const std::string problem = rowProblem(row, entry, category); !problem.empty()) return fail(problem);
    // Adds the number with no variants yet, or finds the record its earlier rows left, which stays
    // unchanged.
    auto [known, fresh] = numbers.try_emplace(entry.no, category, 0);
    if (!fresh && known->second.first != category) {
      return fail("object " + std::to_string(entry.no) + " is in two categories");
    }
    // The count so far is also the next variant expected. After 15/0 and 15/1 it is 2, so 15/2
    // passes, 15/1 is given twice and 15/4 skips a variant. The index relies on this when it takes
    // the count as the upper bound of no2.
    if (entry.no2 != known->second.second) {
      return fail("object " + std::to_string(entry.no) + "/" + std::to_string(entry.no2) +
                  (entry.no2 < known->second.second ? " is given twice" : " skips a variant: next is " +
                                                                               std::to_string(known->second.second)));
    }
    ++known->second.second;
    rows[static_cast<std::size_t>(category)].push_back(std::move(entry));
  }
  // The random pick takes element 0 even of an empty table, so each category needs at least one
  // entry.
  for (std::size_t c = 0; c < rows.size(); ++c) {
    if (rows[c].empty()) {
      error = fileName + ": no " + std::string(kCategoryNames[c]) + " in the catalog";
      return false;
    }
  }
  return true;
}

// Only marks the catalog unread; the next access reads the new file. Emptying the rows invalidates
// pointers and references to entries taken earlier, so call this before the catalog is used.
void useCatalogFile(const fs::path& file) {
  LoadedTable& t = loadedTable();
  std::lock_guard lock(t.mutex);
  t.file = file;
  t.read = false;
  t.rows = {};
}

const fs::path& catalogFile() { return loadedTable().file; }

bool loadCatalog(std::string& error) {
  LoadedTable& t = loadedTable();
  std::lock_guard lock(t.mutex);
  // With `read` set, the file is not opened again and `error` is left untouched.
  return t.read || readFileInto(t, error);
}

// The lock covers the loading only. The returned reference is used after it is released and holds
// until useCatalogFile replaces the rows.
const CatalogRowTable& CatalogRows::table() {
  LoadedTable& t = loadedTable();
  std::lock_guard lock(t.mutex);
  if (!t.read) {
    std::string error;
    // The program loads the catalog at start and stops on a bad one; anything else that reads
    // it before then keeps to an empty catalog rather than half of one.
    if (!readFileInto(t, error)) {
      eng::logError(error);
      // Keeps later accesses from reading the bad file and logging the same error again;
      // useCatalogFile clears the mark.
      t.read = true;
    }
  }
  return t.rows;
}

std::vector<int> catalogNumbers(const std::vector<CatalogEntry>& row) {
  std::vector<int> numbers;
  for (const CatalogEntry& e : row) numbers.push_back(e.no);
  return numbers;
}
