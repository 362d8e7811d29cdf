// SPDX-License-Identifier: GPL-3.0-or-later
// What the pictures have found: the subject pairs behind the research summary and the counts.
#include <algorithm>
#include <set>

#include "app/android_info.h"
#include "catalog/app_file.h"

void AppFile::setPictureDateToV2IntList(std::vector<Vector2Int>& codeLst) {
  // In Japanese a saved code holds only the subjects its caption named; in English the caption
  // names at most _maxline of them, and only those count.
  const bool allSubjects = AndroidInfo::isJapanLang();
  for (const PictureFile& picture : listPictureFiles()) {
    const std::vector<Vector2Int>& pairs = picture.read.subjects;
    const std::size_t taken =
        allSubjects ? pairs.size() : std::min<std::size_t>(pairs.size(), _maxline);
    codeLst.insert(codeLst.end(), pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(taken));
  }
}

std::string AppFile::getSummaryDataFromFile(std::vector<Vector2Int>& now_max) {
  std::vector<Vector2Int> pairs;
  setPictureDateToV2IntList(pairs);
  return AppDefine::getSummaryDataFromDefine(pairs, now_max);
}

void AppFile::getPictureNum(int& unique, int& total) {
  std::vector<Vector2Int> pairs;
  setPictureDateToV2IntList(pairs);
  std::set<std::pair<int, int>> distinct;
  for (const Vector2Int& pair : pairs) distinct.insert({pair.x, pair.y});
  unique = static_cast<int>(distinct.size());
  total = static_cast<int>(pairs.size());
}
