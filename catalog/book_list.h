// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture book's list: one record per picture file, with its title and caption.

#include <array>
#include <string>
#include <vector>

#include "catalog/captions.h"
#include "catalog/catalog.h"
#include "catalog/picture_date.h"
#include "catalog/vector2_int.h"
#include "engine/scene/node.h"

/// One picture of the book's list.
struct BookEntry {
  /// Position in reading order within one list.
  int index = 0;
  /// Whether the book lists this picture.
  bool shown = true;
  /// Erased from the book (its files are gone) while the list is still open.
  bool erased = false;
  /// [0] always; [c] when a subject is of category c.
  std::array<bool, Category::kCount> inCategory{};
  /// The named subjects, (no, no2), in file order.
  std::vector<Vector2Int> subjects;
  /// The book's list item of this picture.
  eng::NodeHandle listItem;
  /// File name without folder.
  std::string file;
  std::string title;
  std::array<std::string, Captions::kLines> captionLines;
  PictureDate date;
  /// Taken at or after the book's previous opening.
  bool isNew = false;
};

class BookList {
 public:
  /// The pictures of the thumbnail folder as list records; pictures taken at or after
  /// `previousOpening` are new.
  static std::vector<BookEntry> make(const PictureDate& previousOpening);
};
