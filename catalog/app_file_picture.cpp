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
  // The full picture heads for the disk while the thumbnail is encoded. It is moved into place
  // first: the book lists the thumbnails, so a thumbnail only ever stands for a saved full
  // picture. The thumbnail is not flushed: a power cut may leave it missing or empty, never the
  // photograph, and the book makes such a thumbnail again from the full picture.
  const eng::Picture thumbnailPixels = eng::scaleBilinear(tex2D, _thumSizeX, _thumSizeY);
  const std::optional<std::string> full = eng::encodeJpeg(tex2D, kJpegQuality);
  if (!full) return false;
  eng::AtomicWriteBatch files;
  if (!files.add(data, *full)) return false;
  const std::optional<std::string> thumbnail = eng::encodeJpeg(thumbnailPixels, kJpegQuality);
  if (!thumbnail || !files.add(thum, *thumbnail, eng::Durability::rebuildable)) return false;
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
    // An empty thumbnail is what a power cut leaves of one most often; the list skips it.
    const std::uintmax_t size = fs::file_size(thumFolder / name, statError);
    if (!statError && size > 0) continue;
    missing.push_back(std::move(name));
  }
  int made = 0;
  for (const std::string& name : missing) {
    if (remakeThumbnail(name)) {
      eng::logInfo("made the missing thumbnail of ", name, " again");
      ++made;
    }
  }
  return made;
}

std::optional<eng::Picture> AppFile::remakeThumbnail(std::string_view f) {
  const fs::path data = getDataPath(f), thum = getThumPath(f);
  if (data.empty() || thum.empty()) return std::nullopt;
  const auto full = eng::loadPictureFile(data, _thumSizeX, _thumSizeY);
  if (!full) return std::nullopt;  // the loader has said why; the full picture stays as it is
  eng::Picture thumbnail = eng::scaleBilinear(*full, _thumSizeX, _thumSizeY);
  if (!eng::savePictureJpeg(thum, thumbnail, kJpegQuality)) return std::nullopt;
  return thumbnail;
}

std::optional<eng::Picture> AppFile::getImageToTexture2D(std::string_view f, bool thumDir) {
  const fs::path path = thumDir ? getThumPath(f) : fs::path(f);
  if (path.empty()) return std::nullopt;
  // A thumbnail never needs more than its cell: a large file decodes at a reduced scale.
  if (thumDir) return eng::loadPictureFile(path, _thumSizeX, _thumSizeY);
  return eng::loadPictureFile(path);
}

bool AppFile::getImageToSprite(eng::RawImage* img, std::string_view f) {
  if (!img) return false;
  std::optional<eng::Picture> thumbnail = getImageToTexture2D(f);
  // Thumbnails are not flushed as they are saved: one that a power cut damaged is made again.
  if (!thumbnail) thumbnail = remakeThumbnail(f);
  return showPicture(img, std::move(thumbnail));
}

bool AppFile::getImageToSpriteFpath(eng::RawImage* img, const fs::path& fpath) {
  if (fpath.empty()) return false;
  return showPicture(img, eng::loadPictureFile(fpath));
}
