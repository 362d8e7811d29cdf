// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture book's list: one record per picture file. A record holds only what the list
// needs for every picture (its file, date, categories and marks); its subjects, title and
// caption are read from the file name when a card or the detail window shows them, so that a
// book of many thousands of pictures opens quickly and holds little.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/captions.h"
#include "catalog/catalog.h"
#include "catalog/picture_date.h"
#include "catalog/vector2_int.h"

/// One picture of the book's list.
struct BookEntry {
  /// Position in reading order (by file name) within one list.
  int index = 0;
  /// Whether the book lists this picture.
  bool shown = true;
  /// Erased from the book (its files are gone) while the list is still open.
  bool erased = false;
  /// Taken at or after the book's previous opening.
  bool isNew = false;
  /// Bit c set when a subject is of category c; the bit of Category::kAll always.
  std::uint8_t categories = 0;
  PictureDate date;
  /// File name without folder.
  std::string file;

  bool inCategory(int category) const;
  /// The subjects the catalog names, (no, no2), in file order.
  std::vector<Vector2Int> subjects() const;
  /// The list title: the subjects' names, shortened to the list's width.
  std::string title() const;
  /// The three caption lines of the detail window.
  std::array<std::string, Captions::kLines> captionLines() const;
};

static_assert(Category::kCount <= 8, "a book entry keeps its categories in eight bits");

class BookList {
 public:
  /// The book's pictures as list records in file name order, once the picture folders agree
  /// (see PictureStore::visitBookPictures); pictures taken at or after `previousOpening` are new.
  static std::vector<BookEntry> make(const PictureDate& previousOpening);
};
