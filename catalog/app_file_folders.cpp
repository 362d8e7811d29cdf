// SPDX-License-Identifier: GPL-3.0-or-later
// The two picture folders under the data folder: paths, listing, deletion.
#include <algorithm>
#include <system_error>

#include "catalog/app_file.h"
#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/files/base_folders.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"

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

fs::path joinPlain(const fs::path& folder, std::string_view f) {
  if (folder.empty()) return {};
  if (!AppFile::isPlainFileName(f)) {
    eng::logWarning("not a picture file name: ", f);
    return {};
  }
  return folder / f;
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

fs::path AppFile::getDirData() { return pictureFolder(kDirData); }

fs::path AppFile::getDirThum() { return pictureFolder(kDirThum); }

fs::path AppFile::getDataPath(std::string_view f) { return joinPlain(getDirData(), f); }

fs::path AppFile::getThumPath(std::string_view f) { return joinPlain(getDirThum(), f); }

std::vector<AppFile::PictureFile> AppFile::listPictureFiles() {
  std::vector<PictureFile> pictures;
  const fs::path folder = getDirThum();
  if (folder.empty()) return pictures;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (eng::isTemporaryFileName(name)) continue;
    auto read = readPictureFileName(name);
    if (!read) continue;
    std::error_code statError;
    if (!it->is_regular_file(statError) || it->file_size(statError) == 0 || statError) continue;
    pictures.push_back({std::move(name), std::move(*read)});
  }
  if (error) eng::logWarning("cannot list ", eng::logPath(folder), ": ", error.message());
  // By name, not in the file system's order: the same pictures list alike in every folder, so
  // pictures of the same second keep one order in the book.
  std::sort(pictures.begin(), pictures.end(),
            [](const PictureFile& a, const PictureFile& b) { return a.file < b.file; });
  return pictures;
}

void AppFile::RemoveFile(std::string_view name) {
  const fs::path thum = getThumPath(name);
  if (!thum.empty()) removeFile(thum);
  const fs::path data = getDataPath(name);
  if (!data.empty()) removeFile(data);
}

void AppFile::resetAllData() {
  removeEveryFile(getDirThum());
  removeEveryFile(getDirData());
}
