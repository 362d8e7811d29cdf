// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/picture_store.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/files/base_folders.h"
#include "engine/files/folder_listing.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/raw_image.h"

namespace fs = std::filesystem;

namespace {

// "<data dir>/<name>", created when missing. The preference file lives directly in the data
// folder, so its folder is the data folder. Empty outside a run or when it cannot be made.
fs::path pictureFolder(const char* name) {
  const eng::Runtime* rt = eng::Runtime::current();
  if (!rt || !rt->preferences) return {};
  const fs::path folder = rt->preferences->file().parent_path() / name;
  std::error_code error;
  if (!eng::makePrivateFolders(folder, error)) {
    eng::logError("cannot make the picture folder ", eng::logPath(folder), ": ", error.message());
    return {};
  }
  return folder;
}

fs::path joinPlain(const fs::path& folder, std::string_view fileName) {
  if (folder.empty()) return {};
  if (!PictureNames::isPlainFileName(fileName)) {
    eng::logWarning("not a picture file name: ", fileName);
    return {};
  }
  return folder / fileName;
}

// Deletes the file at `path` (a link itself, never its target); folders are left alone.
// Deleting needs the right to change the folder only, so a read-only file goes as it is, and a
// file shared through a hard link keeps its permissions.
void removeFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (error || !fs::exists(status) || fs::is_directory(status)) return;
  if (!fs::remove(path, error) && error) {
    eng::logWarning("cannot delete ", eng::logPath(path), ": ", error.message());
  }
}

// Names kept in one block of memory, so that sorting a hundred thousand of them costs a few
// allocations rather than one a name.
class SortedNames {
 public:
  void add(std::string_view name) {
    names_.push_back({0, static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(name.size())});
    text_.append(name);
  }
  void sort() {
    if (names_.empty()) return;
    // The names of one folder share a long start ("PIC_V02_2…"): compared first by the eight
    // bytes after it, kept beside each name, most comparisons never reach the text.
    const std::string_view first = at(names_.front());
    std::size_t shared = first.size();
    for (const Name& name : names_) {
      const std::string_view text = at(name);
      shared = std::mismatch(first.begin(), first.begin() + std::min(shared, text.size()), text.begin()).first -
               first.begin();
    }
    for (Name& name : names_) {
      const std::string_view text = at(name);
      for (std::size_t k = 0; k < 8; ++k) {
        const std::size_t i = shared + k;
        name.key = name.key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
      }
    }
    std::sort(names_.begin(), names_.end(),
              [this](const Name& a, const Name& b) { return a.key != b.key ? a.key < b.key : at(a) < at(b); });
  }
  std::size_t size() const { return names_.size(); }
  std::string_view operator[](std::size_t i) const { return at(names_[i]); }

 private:
  struct Name {
    std::uint64_t key;
    std::uint32_t start, size;
  };
  std::string_view at(const Name& name) const { return std::string_view(text_).substr(name.start, name.size); }

  std::string text_;
  std::vector<Name> names_;
};

// The names of `folder` but temporaries, sorted, into `names`; the error that cut the listing
// short, if any.
std::error_code listNames(const fs::path& folder, SortedNames& names) {
  const std::error_code error = eng::visitRegularFileNames(folder, [&](std::string_view name) {
    if (!eng::isTemporaryFileName(name)) names.add(name);
  });
  names.sort();
  return error;
}

void removeEveryFile(const fs::path& folder) {
  if (folder.empty()) return;
  std::error_code error;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    files.push_back(it->path());
  }
  for (const fs::path& file : files) removeFile(file);
}

}  // namespace

fs::path PictureStore::fullFolder() { return pictureFolder(PictureStore::kFullFolderName); }

fs::path PictureStore::thumbFolder() { return pictureFolder(PictureStore::kThumbFolderName); }

fs::path PictureStore::fullPath(std::string_view fileName) {
  return joinPlain(PictureStore::fullFolder(), fileName);
}

fs::path PictureStore::thumbPath(std::string_view fileName) {
  return joinPlain(PictureStore::thumbFolder(), fileName);
}

void PictureStore::visitPictureFiles(
    const std::function<void(std::string_view file, const PictureName& read)>& visit) {
  const fs::path folder = PictureStore::thumbFolder();
  if (folder.empty()) return;
  const std::error_code error = eng::visitRegularFileNames(folder, [&](std::string_view name) {
    if (eng::isTemporaryFileName(name)) return;
    if (const std::optional<PictureName> read = PictureNames::read(name)) visit(name, *read);
  });
  if (error) eng::logWarning("cannot list ", eng::logPath(folder), ": ", error.message());
}

// The full picture goes before its thumbnail: an erase cut short then leaves a lone thumbnail,
// which the book removes as it opens, and never a full picture it would take for a save cut
// short and show again.
void PictureStore::remove(std::string_view name) {
  const fs::path fullFile = PictureStore::fullPath(name);
  if (!fullFile.empty()) removeFile(fullFile);
  const fs::path thumbFile = PictureStore::thumbPath(name);
  if (!thumbFile.empty()) removeFile(thumbFile);
}

void PictureStore::eraseAll() {
  removeEveryFile(PictureStore::fullFolder());
  removeEveryFile(PictureStore::thumbFolder());
}


namespace {

// How many seconds past its own a photograph's name may move to find a free one.
constexpr int kNameTries = 60;

// The two files of the picture `baseName`; false, logged, when the folders cannot be had.
bool makePicturePaths(const std::string& baseName, fs::path& thumbFile, fs::path& fullFile) {
  thumbFile = PictureStore::thumbPath(baseName + PictureNames::kExtension);
  fullFile = PictureStore::fullPath(baseName + PictureNames::kExtension);
  if (!thumbFile.empty() && !fullFile.empty()) return true;
  eng::logError("no picture folder: the photograph is not saved");
  return false;
}

// A full picture without a thumbnail is out of the book's reach: nothing shows or erases it,
// and on a full disk it holds the room the next try needs. A thumbnail of the same name that
// was already there stands for it, though, so then it stays.
void removeUnthumbnailed(const fs::path& fullFile, const fs::path& thumbFile) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(thumbFile, error))) return;
  fs::remove(fullFile, error);
  if (error) eng::logWarning("cannot remove the unfinished picture ", eng::logPath(fullFile));
}

bool showPicture(eng::RawImage* image, std::optional<eng::Picture> picture) {
  if (!image || !picture) return false;
  image->setPicture(std::move(*picture));
  return true;
}

}  // namespace

bool PictureStore::save(const eng::Picture& picture, const std::vector<PhotoSubject>& subjects) {
  const std::string code = PictureNames::subjectCode(subjects);
  PictureDate date = PictureDate::now();
  fs::path thumbFile, fullFile;
  if (!makePicturePaths(PictureNames::make(date.format(), code), thumbFile, fullFile)) return false;
  // The full picture heads for the disk while the thumbnail is encoded. It is moved into place
  // first: the book lists the thumbnails, so a thumbnail only ever stands for a saved full
  // picture. The thumbnail is not flushed: a power cut may leave it missing or empty, never the
  // photograph, and the book makes such a thumbnail again from the full picture.
  const eng::Picture thumbnailPixels = eng::scaleBilinear(picture, PictureStore::kThumbWidth, PictureStore::kThumbHeight);
  const std::optional<std::string> full = eng::encodeJpeg(picture, PictureStore::kJpegQuality);
  if (!full) return false;
  std::optional<std::string> thumbnail;
  // Two photographs of the same subjects in one second would share a name: a full picture never
  // replaces another, the later one takes the next free second instead.
  for (int tries = 1;; ++tries) {
    eng::AtomicWriteBatch files;
    if (!files.add(fullFile, *full, eng::Durability::durable, eng::Replace::never)) return false;
    if (!thumbnail) thumbnail = eng::encodeJpeg(thumbnailPixels, PictureStore::kJpegQuality);
    if (!thumbnail || !files.add(thumbFile, *thumbnail, eng::Durability::rebuildable)) return false;
    if (files.commit()) return true;
    if (!files.nameTaken()) {
      if (files.moved() == 1) removeUnthumbnailed(fullFile, thumbFile);
      return false;
    }
    if (tries == kNameTries) break;
    date = date.nextSecond();
    if (!makePicturePaths(PictureNames::make(date.format(), code), thumbFile, fullFile)) return false;
  }
  eng::logError("no free name for the photograph in ", kNameTries, " seconds: it is not saved");
  return false;
}

PictureStore::Mending PictureStore::visitBookPictures(
    const std::function<void(std::string_view file, const PictureName& read)>& visit) {
  Mending mending;
  const fs::path thumbDir = PictureStore::thumbFolder();
  if (thumbDir.empty()) return mending;
  const fs::path fullDir = PictureStore::fullFolder();
  // The thumbnails first: a save moves its full picture in before its thumbnail, so one that
  // ends meanwhile looks at worst like a missing thumbnail, never like a lone one.
  SortedNames thumbnails, pictures;
  const std::error_code thumbnailsError = listNames(thumbDir, thumbnails);
  const std::error_code picturesError = fullDir.empty() ? std::error_code() : listNames(fullDir, pictures);
  if (thumbnailsError) eng::logWarning("cannot list ", eng::logPath(thumbDir), ": ", thumbnailsError.message());
  if (picturesError) eng::logWarning("cannot list ", eng::logPath(fullDir), ": ", picturesError.message());
  // Nothing is removed or made on what may be half a listing.
  const bool mend = !thumbnailsError && !picturesError && !fullDir.empty();
  for (std::size_t t = 0, p = 0; t < thumbnails.size() || p < pictures.size();) {
    const bool thumbnailOnly = p == pictures.size() || (t < thumbnails.size() && thumbnails[t] < pictures[p]);
    const bool pictureOnly = !thumbnailOnly && (t == thumbnails.size() || pictures[p] < thumbnails[t]);
    const std::string_view name = pictureOnly ? pictures[p] : thumbnails[t];
    t += pictureOnly ? 0 : 1;
    p += thumbnailOnly ? 0 : 1;
    const std::optional<PictureName> read = PictureNames::read(name);
    if (!read) continue;  // not one of ours: neither listed nor touched
    if (pictureOnly) {
      if (!mend || !PictureStore::remakeThumbnail(name)) continue;
      eng::logInfo("made the missing thumbnail of ", name, " again");
      ++mending.thumbnailsMade;
    } else if (thumbnailOnly && mend) {
      removeFile(thumbDir / name);
      eng::logInfo("removed the thumbnail ", name, ", whose picture was erased");
      ++mending.thumbnailsRemoved;
      continue;
    }
    visit(name, *read);
  }
  return mending;
}

std::optional<eng::Picture> PictureStore::remakeThumbnail(std::string_view fileName) {
  const fs::path fullFile = PictureStore::fullPath(fileName), thumbFile = PictureStore::thumbPath(fileName);
  if (fullFile.empty() || thumbFile.empty()) return std::nullopt;
  const auto full = eng::loadPictureFile(fullFile, PictureStore::kThumbWidth, PictureStore::kThumbHeight);
  if (!full) return std::nullopt;  // the loader has said why; the full picture stays as it is
  eng::Picture thumbnail = eng::scaleBilinear(*full, PictureStore::kThumbWidth, PictureStore::kThumbHeight);
  if (!eng::savePictureJpeg(thumbFile, thumbnail, PictureStore::kJpegQuality)) return std::nullopt;
  return thumbnail;
}

std::optional<eng::Picture> PictureStore::load(std::string_view fileName, bool inThumbFolder) {
  const fs::path path = inThumbFolder ? PictureStore::thumbPath(fileName) : fs::path(fileName);
  if (path.empty()) return std::nullopt;
  // A thumbnail never needs more than its cell: a large file decodes at a reduced scale.
  if (inThumbFolder) return eng::loadPictureFile(path, PictureStore::kThumbWidth, PictureStore::kThumbHeight);
  return eng::loadPictureFile(path);
}

bool PictureStore::showThumb(eng::RawImage* image, std::string_view fileName) {
  if (!image) return false;
  std::optional<eng::Picture> thumbnail = PictureStore::load(fileName);
  // Thumbnails are not flushed as they are saved: one that a power cut damaged is made again.
  if (!thumbnail) thumbnail = PictureStore::remakeThumbnail(fileName);
  return showPicture(image, std::move(thumbnail));
}

bool PictureStore::showFile(eng::RawImage* image, const fs::path& path) {
  if (path.empty()) return false;
  return showPicture(image, eng::loadPictureFile(path));
}
