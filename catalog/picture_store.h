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
  /// Calls `visit` with each picture of the thumbnail folder: regular files "PIC_*.jpg" of the
  /// current version with a readable date, in the file system's order. Each file is looked at
  /// by its name only; one a power cut left empty is made again as it loads (see showThumb).
  static void visitPictureFiles(
      const std::function<void(std::string_view file, const PictureName& read)>& visit);
  /// What visitBookPictures changed on disk.
  struct Mending {
    int thumbnailsMade = 0;
    int thumbnailsRemoved = 0;
  };
  /// As visitPictureFiles, in name order, once the two folders agree: a full picture whose
  /// thumbnail is missing (a save killed between its two writes) gets it made again, and a
  /// thumbnail whose full picture is gone (an erase killed between its two removals) is
  /// removed. Nothing is made or removed when either folder cannot be read whole. The book calls
  /// it as it opens, so a photograph cut short still shows and an erased one never comes back.
  static Mending visitBookPictures(
      const std::function<void(std::string_view file, const PictureName& read)>& visit);
  /// Deletes the picture `name` from both folders, the full picture first; a missing file is no
  /// error.
  static void remove(std::string_view name);
  /// Deletes every file of both folders, of any name, read-only ones too (their rights are not
  /// touched: deleting needs none); the full pictures first, as remove does.
  static void eraseAll();

  // --- saving and loading pictures ---
  /// Writes the full picture and its 210 × 210 thumbnail (both JPEG, quality 100) of the
  /// subjects, each through a temporary name. The thumbnail is written only after the full
  /// picture; false, with a log line, when either could not be written, and then nothing of
  /// this save is left (a full picture that no thumbnail stands for is removed again). A full
  /// picture never replaces another: when its name is taken it is named a second later.
  static bool save(const eng::Picture& picture, const std::vector<PhotoSubject>& subjects);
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
