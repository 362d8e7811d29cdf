// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/book_list.h"

#include "catalog/picture_store.h"

namespace {

// The catalog's subjects of one picture: pairs the catalog does not know are dropped.
std::vector<PhotoSubject> namedSubjects(const std::vector<Vector2Int>& pairs) {
  std::vector<PhotoSubject> subjects;
  for (const Vector2Int& pair : pairs) {
    PhotoSubject s;
    s.no = pair.x;
    s.no2 = pair.y;
    Catalog::objectName(s.no, s.no2, s.name, s.name2, s.charCount);
    if (s.charCount != 0) subjects.push_back(std::move(s));
  }
  return subjects;
}

BookEntry makeRecord(int index, const PictureFile& picture, const PictureDate& previousOpening) {
  const PictureName& read = picture.read;
  BookEntry record;
  record.index = index;
  record.file = picture.file;
  std::vector<PhotoSubject> subjects = namedSubjects(read.subjects);
  record.inCategory[Category::kAll] = true;
  for (const PhotoSubject& s : subjects) {
    const int category = Catalog::categoryOf(s.no, s.no2);
    if (category > 0 && category < Category::kCount) record.inCategory[category] = true;
    record.subjects.push_back({s.no, s.no2});
  }
  record.title = Captions::listTitle(subjects);
  record.captionLines = Captions::commentary(subjects);
  record.date = read.date;
  record.isNew = read.date >= previousOpening;
  return record;
}

}  // namespace

std::vector<BookEntry> BookList::make(const PictureDate& previousOpening) {
  std::vector<BookEntry> list;
  for (const PictureFile& picture : PictureStore::listPictureFiles()) {
    list.push_back(makeRecord(static_cast<int>(list.size()), picture, previousOpening));
  }
  return list;
}
