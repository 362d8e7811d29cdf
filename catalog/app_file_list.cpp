// SPDX-License-Identifier: GPL-3.0-or-later
// The picture book's list: one record per picture file, with its title and caption.
#include "app/android_info.h"
#include "catalog/app_file.h"
#include "catalog/utf16_text.h"

namespace {

// The catalog's subjects of one picture: pairs the catalog does not know are dropped.
std::vector<AppFile::pictSubject> namedSubjects(const std::vector<Vector2Int>& pairs) {
  std::vector<AppFile::pictSubject> subjects;
  for (const Vector2Int& pair : pairs) {
    AppFile::pictSubject s;
    s.no = pair.x;
    s.no2 = pair.y;
    AppDefine::getObjectName(s.no, s.no2, s.name, s.name2, s.mojiCnt);
    // A name length of 0 marks a pair without a catalog name. Dropping it here keeps it out of the
    // title, the caption, the filters and `no_no2` alike.
    if (s.mojiCnt != 0) subjects.push_back(std::move(s));
  }
  return subjects;
}

AppFile::dataFileInfo makeRecord(int sno, const AppFile::PictureFile& picture,
                                 const PictureDate& previousOpening) {
  const AppFile::PictureName& read = picture.read;
  AppFile::dataFileInfo record;
  record.sno = sno;
  record.file = picture.file;
  std::vector<AppFile::pictSubject> subjects = namedSubjects(read.subjects);
  record.filter[AppDefine::_OF0_ALL] = true;
  for (const AppFile::pictSubject& s : subjects) {
    const int category = AppDefine::getFilterNo(s.no, s.no2);
    // Index 0 is already set for every picture, and the upper bound keeps an unexpected category
    // from writing past the end of `filter`.
    if (category > 0 && category < AppDefine::_ObjectFilterMax) record.filter[category] = true;
    record.no_no2.push_back({s.no, s.no2});
  }
  record.title = AppFile::makeListTitle(subjects);
  // Has to come last among the uses of `subjects`: the Japanese caption cuts the list down to the
  // names that fit, while the title, filters and pairs need all of them.
  record.str = AppFile::makeCommentary(subjects);
  record.dt = read.date;
  // A picture taken in the same second as the opening still counts as new.
  record.isNew = read.date >= previousOpening;
  return record;
}

}  // namespace

std::vector<AppFile::dataFileInfo> AppFile::makeList(const PictureDate& dt) {
  std::vector<dataFileInfo> list;
  for (const PictureFile& picture : listPictureFiles()) {
    // The list size before the push is the record's position, so `sno` runs from 0 without gaps in
    // the sorted order of the file names.
    list.push_back(makeRecord(static_cast<int>(list.size()), picture, dt));
  }
  return list;
}

std::string AppFile::makeListTitle(const std::vector<pictSubject>& ps) {
  std::string title;
  for (const pictSubject& s : ps) {
    if (!title.empty()) title += _Separator;
    title += s.name;
  }
  if (title.empty()) return getUtyuName();
  const int limit = AndroidInfo::isJapanLang() ? _maxmojiList : _maxmojiListEng;
  if (utf16Length(title) <= limit) return title;
  // One unit is given up for the terminator, so the result stays within the limit: a Japanese
  // title of 10 units becomes its first 7 plus "…", 8 in all.
  return utf16Prefix(title, limit - 1) + _Terminator;
}

std::string AppFile::getUtyuName() {
  return AndroidInfo::isJapanLang() ? _NoObjectName : _NoObjectNameEng;
}
