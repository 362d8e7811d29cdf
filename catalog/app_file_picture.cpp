// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a photograph as its two JPEG files, and loading pictures back into images.
#include "catalog/app_file.h"
#include "engine/core/log.h"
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
  // The book lists the thumbnails, so a thumbnail only ever stands for a saved full picture.
  if (!eng::savePictureJpeg(data, tex2D, kJpegQuality)) return false;
  return eng::savePictureJpeg(thum, eng::scaleBilinear(tex2D, _thumSizeX, _thumSizeY),
                              kJpegQuality);
}

std::optional<eng::Picture> AppFile::getImageToTexture2D(std::string_view f, bool thumDir) {
  const fs::path path = thumDir ? getThumPath(f) : fs::path(f);
  if (path.empty()) return std::nullopt;
  return eng::loadPictureFile(path);
}

bool AppFile::getImageToSprite(eng::RawImage* img, std::string_view f) {
  return showPicture(img, getImageToTexture2D(f));
}

bool AppFile::getImageToSpriteFpath(eng::RawImage* img, const fs::path& fpath) {
  if (fpath.empty()) return false;
  return showPicture(img, eng::loadPictureFile(fpath));
}
