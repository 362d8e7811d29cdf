// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a photograph as its two JPEG files, and loading pictures back into images.
#include <system_error>

#include "catalog/app_file.h"
#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/ui/raw_image.h"

namespace fs = std::filesystem;

namespace {

void makePaths(const std::string& baseName, fs::path& thum, fs::path& data) {
  thum = AppFile::getThumPath(baseName);
  data = AppFile::getDataPath(baseName);
}

bool showPicture(eng::RawImage* img, std::optional<eng::Picture> picture) {
  if (!img || !picture) return false;
  img->setPicture(std::move(*picture));
  return true;
}

}  // namespace

void AppFile::makeFileName(const std::vector<pictSubject>& lst, fs::path& thum, fs::path& data) {
  makePaths(makeF(PictureDate::now().format(), makeSubjectCode(lst)), thum, data);
}

bool AppFile::PictureFileSave(const eng::Picture& tex2D, const std::vector<pictSubject>& lst) {
  fs::path thum, data;
  makeFileName(lst, thum, data);
  if (thum.empty() || data.empty()) {
    eng::logError("no picture folder: the photograph is not saved");
    return false;
  }
  thum += kFileExtension;
  data += kFileExtension;
  const std::optional<std::string> full = eng::encodeJpeg(tex2D, kJpegQuality);
  if (!full) return false;
  // The full picture is on its way to the disk while the thumbnail is made. It is moved into
  // place first: the book lists the thumbnails, so a thumbnail only ever stands for a saved full
  // picture. The thumbnail's name may be lost to a power cut (never its content half-written):
  // the book makes a missing thumbnail again from the full picture, so its folder is not flushed.
  eng::AtomicWriteBatch files;
  if (!files.add(data, *full)) return false;
  const std::optional<std::string> thumbnail =
      eng::encodeJpeg(eng::scaleBilinear(tex2D, _thumSizeX, _thumSizeY), kJpegQuality);
  if (!thumbnail || !files.add(thum, *thumbnail, eng::AtomicWriteBatch::Name::remadeWhenMissing))
    return false;
  if (files.commit()) return true;
  if (files.moved() != 1) return false;
  // A full picture without a thumbnail is out of the book's reach: nothing shows or erases it,
  // and on a full disk it holds the room the next try needs. An older thumbnail of the same
  // name (same second, same subjects) stands for it, though, so then it stays.
  std::error_code error;
  if (!fs::exists(fs::symlink_status(thum, error))) {
    fs::remove(data, error);
    if (error) eng::logWarning("cannot remove the unfinished picture ", eng::logPath(data));
  }
  return false;
}

int AppFile::restoreMissingThumbnails() {
  const fs::path dataFolder = getDirData(), thumFolder = getDirThum();
  if (dataFolder.empty() || thumFolder.empty()) return 0;
  std::vector<std::string> missing;
  std::error_code error;
  for (fs::directory_iterator it(dataFolder, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code statError;
    if (!readPictureFileName(name) || !it->is_regular_file(statError)) continue;
    if (fs::exists(fs::symlink_status(thumFolder / name, statError))) continue;
    missing.push_back(std::move(name));
  }
  int made = 0;
  for (const std::string& name : missing) {
    const auto full = eng::loadPictureFile(dataFolder / name, _thumSizeX, _thumSizeY);
    if (!full) continue;  // the loader has said why; the full picture stays as it is
    if (eng::savePictureJpeg(thumFolder / name, eng::scaleBilinear(*full, _thumSizeX, _thumSizeY),
                             kJpegQuality)) {
      eng::logInfo("made the missing thumbnail of ", name, " again");
      ++made;
    }
  }
  return made;
}

std::optional<eng::Picture> AppFile::getImageToTexture2D(std::string_view f, bool thumDir) {
  const fs::path path = thumDir ? getThumPath(f) : fs::path(f);
  if (path.empty()) return std::nullopt;
  // A thumbnail never needs more than its cell: a large file decodes at a reduced scale.
  if (thumDir) return eng::loadPictureFile(path, _thumSizeX, _thumSizeY);
  return eng::loadPictureFile(path);
}

bool AppFile::getImageToSprite(eng::RawImage* img, std::string_view f) {
  return showPicture(img, getImageToTexture2D(f));
}

bool AppFile::getImageToSpriteFpath(eng::RawImage* img, const fs::path& fpath) {
  if (fpath.empty()) return false;
  return showPicture(img, eng::loadPictureFile(fpath));
}
