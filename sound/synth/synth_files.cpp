/*
 * Reads a file whole into memory, and replaces a file by writing a sibling under a random name and
 * renaming it over the target. The rename comes only after the bytes are written and the file is
 * closed without error. Failures are reported as nullopt or false, without saying which step
 * failed.
 */
#include "sound/synth/synth_files.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace synth {
namespace {
// Pushes the written bytes past the operating system's buffers onto the disk.
bool flushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#if defined(_WIN32)
  return true;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// A name beside `path` that no other writer uses at the same time.
std::filesystem::path temporaryNameFor(const std::filesystem::path& path) {
  std::random_device random;
  // Staying in the target's folder keeps the later rename within one file system.
  return path.string() + "." + std::to_string(random()) + ".tmp";
}
}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  // Opening at the end makes tellg give the size; seekg then goes back for the read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::path temporary = temporaryNameFor(path);
  std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
  if (!file) return false;
  bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && flushToDisk(file);
  // fclose stands first so that the file is closed even after a failed write; it can also report a
  // late write error itself.
  written = std::fclose(file) == 0 && written;
  if (written) std::filesystem::rename(temporary, path, error);
  if (!written || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace synth
