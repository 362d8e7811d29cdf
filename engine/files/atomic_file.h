// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file writes: a crash leaves either the old file or the new one under the name, never a
// half-written one, and so does a power loss for a durable write. Every saved file of the game
// goes through here.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// How hard a write holds on to its bytes: saved files survive a power loss; files the game
/// makes again when they are lost (caches, thumbnails) skip the flushes to disk: still all or
/// nothing when the game is killed, but a power loss soon after may leave one missing or empty,
/// which their readers expect.
enum class Durability { durable, rebuildable };

/// Whether a write may replace a file already under its name. A file that must never stand in
/// for another (a photograph) is moved in only under a name that is free.
enum class Replace { allowed, never };

/// Replaces the file at `path` with `bytes`, all or nothing; the new file is for the user alone
/// (0600). The bytes go to a temporary in the same folder (see isTemporaryFileName), are flushed to disk,
/// renamed over `path`, and the folder entry is flushed too. The folder must already exist.
/// On any failure the temporary is removed, one line is logged and false is returned; the old
/// file, if any, is then still in place, except when only the last folder flush failed: then the
/// new content is in place but may not survive a power loss, and saving again is the remedy.
/// A process killed mid-write may leave a temporary behind.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability = Durability::durable);
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes,
                         Durability durability = Durability::durable);

/// Several files replaced as writeFileAtomically replaces one, sharing their waits for the disk.
/// add() writes a file's temporary and sets a durable one on its way to the disk at once, so
/// that whatever the caller does next overlaps the writing; commit() waits until every durable
/// temporary is on disk, then moves them over their names in the order they were added,
/// flushing a durable file's folder before the next one moves (so a file added later never
/// survives a power loss without the durable ones before it). A rebuildable file is neither
/// flushed nor its folder: a power loss may leave it missing or empty, never standing for a
/// durable file that was lost. Temporaries of a batch that is not committed are removed when
/// it goes.
class AtomicWriteBatch {
 public:
  AtomicWriteBatch() = default;
  ~AtomicWriteBatch();
  AtomicWriteBatch(const AtomicWriteBatch&) = delete;
  AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;

  /// False, with a log line, when the temporary cannot be made or written; the batch then
  /// commits nothing. With Replace::never the file goes in only if its name is still free.
  bool add(const std::filesystem::path& path, std::string_view bytes,
           Durability durability = Durability::durable, Replace replace = Replace::allowed);
  /// True when every file added is in place, the durable ones flushed. A failure before the
  /// moves changes no file; one during them leaves the files moved before it in place (see
  /// moved()). One line is logged for the first failure, except for a name that was taken
  /// (see nameTaken()), which the caller answers by choosing another.
  bool commit();
  /// How many of the files, in the order added, commit() has moved into place.
  std::size_t moved() const { return moved_; }
  /// True when commit() stopped at a Replace::never file whose name another file already had.
  bool nameTaken() const { return nameTaken_; }

 private:
  struct Pending {
    std::filesystem::path target, temporary;
    int fd = -1;
    Durability durability = Durability::durable;
    Replace replace = Replace::allowed;
  };
  void discard();

  bool failed_ = false;
  bool nameTaken_ = false;
  std::vector<Pending> pending_;
  std::size_t moved_ = 0;
};

/// True for the names writeFileAtomically gives its temporaries: a leading '.', then the target's
/// name, then ".tmp-<pid>-<n>". Folder listings skip them; they may be deleted when found.
/// `fileName` is a bare name, not a path.
bool isTemporaryFileName(std::string_view fileName);

/// A fresh temporary's path for a write that ends at `target`: in the same folder, named as
/// isTemporaryFileName knows them, never the same twice in one process (also across threads).
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

/// Moves the file `from` to the name `to` in the same file system only if no file has that
/// name, in one step (renameat2 with RENAME_NOREPLACE), or, where the file system cannot do
/// that, by a hard link and the removal of the old name. False with errno set (EEXIST: the
/// name is taken); `from` is then still in place.
bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

/// Flushes `folder`'s entries so a rename into it survives a power loss. True also where the
/// filesystem cannot flush a folder, whose renames are as durable as they get; on false errno
/// says why.
bool syncFolder(const std::filesystem::path& folder);

/// Deletes the temporaries that writers killed mid-write left in `folder` and in the folders
/// directly inside it (a link is never followed); a temporary of a process still running is
/// kept. Returns how many went. Run at start, before anything writes.
int removeStaleTemporaries(const std::filesystem::path& folder);

/// Like removeStaleTemporaries, for a folder the game shares with the user and other programs:
/// only in `folder` itself, and only temporaries whose target name `ours` accepts (the game's own
/// naming), so nobody else's files are touched.
int removeStaleTemporariesOf(const std::filesystem::path& folder,
                             const std::function<bool(std::string_view target)>& ours);

/// The whole content of a regular file, or nothing (without a log line) when it is missing,
/// unreadable, larger than `maxBytes` or anything but a regular file (a FIFO, a device, a
/// folder); never waits on such a file.
std::optional<std::string> readWholeFile(
    const std::filesystem::path& path,
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace eng
