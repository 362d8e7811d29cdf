// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/book_list.h"

#include "catalog/catalog_index.h"
#include "catalog/picture_names.h"
#include "catalog/picture_store.h"

namespace {

// The catalog's subjects of one picture with their names: pairs the catalog does not know
// are dropped.
std::vector<PhotoSubject> namedSubjects(const std::string& file) {
  std::vector<PhotoSubject> subjects;
  const std::optional<PictureName> read = PictureNames::read(file);
  if (!read) return subjects;
  for (const Vector2Int& pair : read->subjects) {
    PhotoSubject s;
    s.no = pair.x;
    s.no2 = pair.y;
    Catalog::objectName(s.no, s.no2, s.name, s.name2, s.charCount);
    if (s.charCount != 0) subjects.push_back(std::move(s));
  }
  return subjects;
}

// Every name of the catalog is set, so a pair is named exactly when the catalog has its place;
// this reads no names, which a list of many thousands of pictures would feel.
std::uint8_t categoriesOf(const std::vector<Vector2Int>& pairs) {
  std::uint8_t bits = 1u << Category::kAll;
  for (const Vector2Int& pair : pairs) {
    if (const std::optional<CatalogPlace> place = findCatalogPlace(pair.x, pair.y))
      bits |= static_cast<std::uint8_t>(1u << place->category);
  }
  return bits;
}

}  // namespace

bool BookEntry::inCategory(int category) const {
  return category >= 0 && category < Category::kCount && (categories >> category & 1u) != 0;
}

std::vector<Vector2Int> BookEntry::subjects() const {
  std::vector<Vector2Int> pairs;
  for (const PhotoSubject& s : namedSubjects(file)) pairs.push_back({s.no, s.no2});
  return pairs;
}

std::string BookEntry::title() const { return Captions::listTitle(namedSubjects(file)); }

std::array<std::string, Captions::kLines> BookEntry::captionLines() const {
  std::vector<PhotoSubject> subjects = namedSubjects(file);
  return Captions::commentary(subjects);
}

std::vector<BookEntry> BookList::make(const PictureDate& previousOpening) {
  std::vector<BookEntry> list;
  PictureStore::visitBookPictures([&](std::string_view file, const PictureName& read) {
    BookEntry& record = list.emplace_back();
    record.file = file;
    record.date = read.date;
    record.isNew = read.date >= previousOpening;
    record.categories = categoriesOf(read.subjects);
  });
  // In name order, as the store visits them, not in the file system's order: the same pictures
  // list alike in every folder, so pictures of the same second keep one order in the book.
  for (std::size_t i = 0; i < list.size(); ++i) list[i].index = static_cast<int>(i);
  list.shrink_to_fit();  // the room the list grew by would be held as long as the book is open
  return list;
}
