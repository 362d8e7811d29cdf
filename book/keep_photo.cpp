// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/keep_photo.h"

#include <cstdio>
#include <system_error>

#include "engine/core/log.h"
#include "engine/files/atomic_file.h"
#include "engine/files/new_file.h"
#include "engine/files/user_folders.h"
#include "catalog/picture_store.h"
#include "catalog/picture_names.h"

namespace {

constexpr const char* kKeptFolderName = "Plomet";
/// How every kept photo's name begins (see keptPhotoStem).
constexpr std::string_view kKeptNameStart = "Plomet ";
/// Full pictures are well under this; a larger file in the picture folder is not one of ours.
constexpr std::size_t kMaxPictureBytes = 64u * 1024 * 1024;

std::string subjectName(const BookEntry& p) {
  const std::vector<Vector2Int> subjects = p.subjects();
  if (subjects.empty()) return Captions::galaxyName();
  int no = subjects.front().x, no2 = subjects.front().y, charCount = 0;
  std::string name, name2;
  Catalog::objectName(no, no2, name, name2, charCount);
  return name.empty() ? Captions::galaxyName() : name;
}

}  // namespace

KeepPhotoSettings& keepPhotoSettings() {
  static KeepPhotoSettings settings;
  return settings;
}

std::string keptPhotoStem(const PictureDate& date, std::string_view subject) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", date.year, date.month, date.day,
                date.hour, date.minute, date.second);
  std::string stem = std::string(kKeptNameStart) + stamp;
  std::string name;
  for (char c : subject) {
    const auto u = static_cast<unsigned char>(c);
    name.push_back(c == '/' || c == '\\' || u < 0x20 || u == 0x7f ? ' ' : c);
  }
  if (name.find_first_not_of(' ') != std::string::npos) stem += " " + name;
  return stem;
}

std::filesystem::path keptPhotoFolder(const std::filesystem::path& picturesFolder) {
  const std::filesystem::path base =
      picturesFolder.empty() ? eng::userPicturesFolder() : picturesFolder;
  return base.empty() ? base : base / kKeptFolderName;
}

std::optional<std::filesystem::path> keepPhoto(const BookEntry& p,
                                               const std::filesystem::path& folder) {
  const std::filesystem::path source = PictureStore::fullPath(p.file);
  const auto bytes = source.empty() ? std::nullopt : eng::readWholeFile(source, kMaxPictureBytes);
  if (!bytes || bytes->empty()) {
    eng::logError("keep photo: cannot read the picture ", p.file);
    return std::nullopt;
  }
  if (folder.empty()) {
    eng::logError("keep photo: no pictures folder (no home folder and none set)");
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    eng::logError("keep photo: cannot make the folder: ", ec.message());
    return std::nullopt;
  }
  return eng::writeNewFileAtomically(folder, keptPhotoStem(p.date, subjectName(p)),
                                     PictureNames::kExtension, *bytes);
}

int removeUnfinishedKeptPhotos(const std::filesystem::path& folder) {
  // The family's pictures folder is theirs: only temporaries of kept photos go.
  return eng::removeStaleTemporariesOf(folder, [](std::string_view target) {
    return target.starts_with(kKeptNameStart) && target.ends_with(PictureNames::kExtension);
  });
}
