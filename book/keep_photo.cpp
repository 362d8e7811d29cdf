// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/keep_photo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <system_error>

#include "engine/core/log.h"
#include "engine/files/atomic_file.h"
#include "engine/files/new_file.h"
#include "engine/files/user_folders.h"
#include "engine/image/picture.h"
#include "catalog/picture_store.h"
#include "catalog/picture_names.h"

namespace {

constexpr const char* kKeptFolderName = "Plomet";
/// How every kept photo's name begins (see keptPhotoStem).
constexpr std::string_view kKeptNameStart = "Plomet ";
/// Full pictures are well under this; a larger file in the picture folder is not one of ours.
constexpr std::size_t kMaxPictureBytes = 64u * 1024 * 1024;

/// "Plomet yyyy-mm-dd hh.mm.ss": the part of a kept photo's name that its date alone decides.
std::string datedStart(const PictureDate& date) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", date.year, date.month, date.day,
                date.hour, date.minute, date.second);
  return std::string(kKeptNameStart) + stamp;
}

/// The copies this run kept, by their folder and dated start: a browser's download folder
/// empties as soon as a copy arrives, so the folder alone cannot say what was kept.
std::set<std::string>& keptThisRun() {
  static std::set<std::string> kept;
  return kept;
}
std::string runKey(const PictureDate& date, const std::filesystem::path& folder) {
  return folder.lexically_normal().string() + '\n' + datedStart(date);
}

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
  std::string stem = datedStart(date);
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
  // An empty base is returned as it is; appending to it would give the relative path "Plomet",
  // which would land in the working directory.
  return base.empty() ? base : base / kKeptFolderName;
}

std::optional<std::string> keptPhotoJpeg(std::string_view fullJpeg) {
  std::optional<eng::Picture> picture = eng::decodeJpeg(fullJpeg);
  if (!picture) return std::nullopt;
  const int shorter = std::min(picture->width, picture->height);
  if (shorter >= kKeptPhotoMinSide) return std::string(fullJpeg);
  // Enlarged evenly, so nothing in the photograph changes its shape; a very long strip stops
  // at the largest picture the game reads back.
  const double scale = std::min(static_cast<double>(kKeptPhotoMinSide) / shorter,
                                static_cast<double>(eng::maxPictureSide) /
                                    std::max(picture->width, picture->height));
  const int width = static_cast<int>(std::lround(picture->width * scale));
  const int height = static_cast<int>(std::lround(picture->height * scale));
  return eng::encodeJpeg(eng::scaleBilinear(*picture, width, height), PictureStore::kJpegQuality);
}

std::optional<std::filesystem::path> findKeptPhoto(const PictureDate& date,
                                                   const std::filesystem::path& folder) {
  const std::string start = datedStart(date);
  const std::string_view extension = PictureNames::kExtension;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The subject's name (in either language) and a number for a taken name follow a space.
    const bool dated = name.starts_with(start) &&
                       (name.size() == start.size() + extension.size() ||
                        name[start.size()] == ' ');
    if (dated && name.ends_with(extension) && it->is_regular_file(ec)) return it->path();
  }
  return std::nullopt;
}

KeepResult keepPhoto(const BookEntry& p, const std::filesystem::path& folder) {
  if (folder.empty()) {
    eng::logError("keep photo: no pictures folder (no home folder and none set)");
    return {};
  }
  if (keptThisRun().contains(runKey(p.date, folder))) return {KeepOutcome::alreadyKept, folder};
  if (auto found = findKeptPhoto(p.date, folder)) return {KeepOutcome::alreadyKept, *found};
  const std::filesystem::path source = PictureStore::fullPath(p.file);
  const auto bytes = source.empty() ? std::nullopt : eng::readWholeFile(source, kMaxPictureBytes);
  const auto copy = bytes && !bytes->empty() ? keptPhotoJpeg(*bytes) : std::nullopt;
  if (!copy) {
    eng::logError("keep photo: cannot read the picture ", p.file);
    return {};
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    eng::logError("keep photo: cannot make the folder: ", ec.message());
    return {};
  }
  auto written = eng::writeNewFileAtomically(folder, keptPhotoStem(p.date, subjectName(p)),
                                             PictureNames::kExtension, *copy);
  if (!written) return {};
  keptThisRun().insert(runKey(p.date, folder));
  return {KeepOutcome::kept, *written};
}

int removeUnfinishedKeptPhotos(const std::filesystem::path& folder) {
  // The family's pictures folder is theirs: only temporaries of kept photos go.
  return eng::removeStaleTemporariesOf(folder, [](std::string_view target) {
    return target.starts_with(kKeptNameStart) && target.ends_with(PictureNames::kExtension);
  });
}
