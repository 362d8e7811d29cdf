// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The photographs on disk: a full picture and a 210 × 210 thumbnail of each, with the same
// name (see picture_names.h) in the folders "Save" and "SaveThum" of the data folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/photo_subject.h"
#include "catalog/picture_names.h"
#include "engine/image/picture.h"

namespace eng {
class RawImage;
}

class PictureStore {
 public:
  static constexpr const char* kFullFolderName = "Save";
  static constexpr const char* kThumbFolderName = "SaveThum";
  static constexpr int kThumbWidth = 210;
  static constexpr int kThumbHeight = 210;
  static constexpr int kJpegQuality = 100;

  // --- folders ---
  /// "<data dir>/Save", created when missing; empty outside a run.
  static std::filesystem::path fullFolder();
  /// "<data dir>/SaveThum", created when missing; empty outside a run.
  static std::filesystem::path thumbFolder();
  /// A bare file name joined to its folder; empty when `fileName` is not a plain name (a path,
  /// "..").
  static std::filesystem::path fullPath(std::string_view fileName);
  static std::filesystem::path thumbPath(std::string_view fileName);
  /// Calls `visit` with each picture of the thumbnail folder: regular, non-empty files
  /// "PIC_*.jpg" of the current version with a readable date, in the file system's order.
  static void visitPictureFiles(const std::function<void(std::string_view file, const PictureName& read)>& visit);
  /// Deletes the picture `name` from both folders; a missing file is no error.
  static void remove(std::string_view name);
  /// Deletes every file of both folders, of any name, read-only ones too (their rights are not
  /// touched: deleting needs none).
  static void eraseAll();

  // --- saving and loading pictures ---
  /// Writes the full picture and its 210 × 210 thumbnail (both JPEG, quality 100) of the
  /// subjects, each through a temporary name. The thumbnail is written only after the full
  /// picture; false, with a log line, when either could not be written, and then nothing of
  /// this save is left (a full picture that no thumbnail stands for is removed again). A full
  /// picture never replaces another: when its name is taken it is named a second later.
  static bool save(const eng::Picture& picture, const std::vector<PhotoSubject>& subjects);
  /// Makes the thumbnail of every full picture whose thumbnail is missing or empty (a save
  /// killed between its two writes, or a power cut soon after one), from the full picture;
  /// returns how many were made. The book calls it as it opens, so such a photograph shows up
  /// and can be erased.
  static int restoreMissingThumbnails();
  /// Makes and saves the thumbnail `fileName` again from its full picture and returns it;
  /// nothing when the full picture cannot be loaded or the thumbnail not saved.
  static std::optional<eng::Picture> remakeThumbnail(std::string_view fileName);
  /// The picture of file `fileName`: in the thumbnail folder when `inThumbFolder` (decoded at a
  /// reduced scale when the file is much larger than a thumbnail), else at the path `fileName`.
  /// Nothing when it cannot be read or decoded.
  static std::optional<eng::Picture> load(std::string_view fileName, bool inThumbFolder = true);
  /// Shows the thumbnail `fileName` in `image`, made again from its full picture when it does
  /// not load (see remakeThumbnail); a picture that still does not load leaves `image` as it was.
  static bool showThumb(eng::RawImage* image, std::string_view fileName);
  /// Shows the picture at the full path `path` in `image`, likewise.
  static bool showFile(eng::RawImage* image, const std::filesystem::path& path);
};
