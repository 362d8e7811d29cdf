// SPDX-License-Identifier: GPL-3.0-or-later
// Prepares a data folder for the book's scenarios: plomet_book_data FOLDER SET, where SET is
// "empty" (junk files only), "mixed" (the prepared book and its previous opening date) or
// "long" (many pictures, for scrolling) or "collection" (a few of every category).
// The folder is emptied first, so every scenario starts from the same files.

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/preference_keys.h"
#include "base/prefs.h"
#include "engine/runtime/engine.h"
#include "tests/book/book_pictures.h"
#include "tests/engine/headless_config.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: plomet_book_data FOLDER empty|mixed|long|collection\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string set = argv[2];
  if (set != "empty" && set != "mixed" && set != "long" && set != "collection") {
    std::fprintf(stderr, "plomet_book_data: no set \"%s\"\n", set.c_str());
    return 2;
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder);

  eng::Engine engine;
  if (!engine.start(eng::test::headlessConfig(PLOMET_SOURCE_ASSETS, folder))) return 1;
  book_test::writeJunk();
  if (set == "mixed") {
    for (const book_test::Shot& shot : book_test::mixedBook()) {
      if (book_test::saveShot(shot).empty()) return 1;
    }
    Prefs::setString(PrefKeys::kBookOpened, book_test::kPreviousOpening);
  }
  if (set == "collection") {
    for (const book_test::Shot& shot : book_test::collectionBook()) {
      if (book_test::saveShot(shot).empty()) return 1;
    }
  }
  if (set == "long") {
    for (const book_test::Shot& shot : book_test::longBook()) {
      if (book_test::saveShot(shot, 64).empty()) return 1;
    }
  }
  return 0;
}
