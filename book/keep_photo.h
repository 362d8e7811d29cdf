// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping a photograph outside the game: a copy of the full picture in the family's own
// pictures folder, named so that a parent finds it by date and by what it shows, e.g.
//   "Plomet 2026-12-24 10.30.05 Earth.jpg"
// The game's own picture is untouched; a copy never replaces a file already there. A copy is at
// least 1024 pixels a side, so a photograph taken in a small window still prints well, and a
// photograph is kept once: keeping it again finds the copy instead of writing another.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/book_list.h"
#include "catalog/picture_date.h"

/// Where kept photos go and whether the child may keep them, from the grown-ups' settings.
struct KeepPhotoSettings {
  bool enabled = true;
  /// The folder given by a grown-up; empty for the user's pictures folder.
  std::filesystem::path picturesFolder;
  /// Where a kept copy leaves the game (a browser's download), a grown-up answers the gate first.
  bool behindGate = false;
};

/// The settings in force: set once at start from the grown-ups' configuration.
KeepPhotoSettings& keepPhotoSettings();

/// The name of the kept copy without its extension, "Plomet yyyy-mm-dd hh.mm.ss <name>";
/// characters a file name cannot carry in a file manager (slashes, control characters)
/// become spaces.
std::string keptPhotoStem(const PictureDate& date, std::string_view subjectName);

/// The folder kept photos go to: "Plomet" in the given pictures folder, or in the user's.
/// Empty when neither is known.
std::filesystem::path keptPhotoFolder(const std::filesystem::path& picturesFolder);

/// Deletes the unfinished copies that keeps killed mid-write left in `folder` (temporaries named
/// for a kept photo, of a process no longer running); nothing else there is touched. Run at
/// start. Returns how many went.
int removeUnfinishedKeptPhotos(const std::filesystem::path& folder);

/// The smallest side of a kept copy: smaller captures are enlarged to it.
constexpr int kKeptPhotoMinSide = 1024;

/// The kept copy of the full picture in JPEG `fullJpeg`: the same bytes when both sides are at
/// least kKeptPhotoMinSide, else the picture enlarged (bilinear, like the thumbnail, keeping its
/// shape) until its smaller side is, encoded like the game's own pictures. Nothing when the
/// picture does not decode.
std::optional<std::string> keptPhotoJpeg(std::string_view fullJpeg);

/// A copy of the photograph dated `date` already in `folder`: a kept photo of that second,
/// whatever language named its subject. Nothing when there is none.
std::optional<std::filesystem::path> findKeptPhoto(const PictureDate& date,
                                                   const std::filesystem::path& folder);

enum class KeepOutcome { kept, alreadyKept, failed };
struct KeepResult {
  KeepOutcome outcome = KeepOutcome::failed;
  /// The copy written, or the one found; empty on failure.
  std::filesystem::path path;
};

/// Copies the full picture of `p` into `folder` (made when missing), named after its date and
/// its first subject in the game's language, unless it was kept before: a copy is already in
/// `folder`, or this run kept it there (a browser hands its copies on as downloads, so none
/// stays). Fails (logged) when the picture cannot be read or the copy cannot be written;
/// nothing is changed then.
KeepResult keepPhoto(const BookEntry& p, const std::filesystem::path& folder);
