// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/files/atomic_file.h"

namespace eng {
namespace {

// Reads a settings file and cuts its text into numbered key and value lines. readConfigFileText()
// tries the read first and examines the path only when that fails, to tell a missing file from an
// unreadable one. splitConfigLines() needs nothing but the text, and both hand troubles back as
// phrases in a problem field.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool startsWithBlank(std::string_view s) {
  return !s.empty() && (s.front() == ' ' || s.front() == '\t' || s.starts_with(kByteOrderMark));
}
bool endsWithBlank(std::string_view s) {
  return !s.empty() && (s.back() == ' ' || s.back() == '\t' || s.ends_with(kByteOrderMark));
}

// The mark's three bytes go as one, and the loops take marks and blanks in any mixture. The result
// points into the caller's text.
std::string_view trimmed(std::string_view s) {
  while (startsWithBlank(s)) s.remove_prefix(s.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 1);
  while (endsWithBlank(s)) s.remove_suffix(s.ends_with(kByteOrderMark) ? kByteOrderMark.size() : 1);
  return s;
}

// Why the file at `path` gave no text, looked at once more to say it in a grown-up's words.
std::string whyUnreadable(const std::filesystem::path& path) {
  struct stat info {};
  // stat follows links while the caller's lstat does not, so an entry seen there but absent here
  // is a link without a target.
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return "is a link to a file that does not exist";
    return std::string("cannot be looked at: ") + std::strerror(errno);
  }
  if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
  if (S_ISFIFO(info.st_mode)) return "is a FIFO (a named pipe), not a file";
  if (!S_ISREG(info.st_mode)) return "is a device or socket, not a file";
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxConfigFileBytes) return "is larger than 1 MiB, too large for a settings file";
  // Opened only to learn the error; O_NONBLOCK keeps this from waiting should a FIFO have taken
  // the file's place since the stat.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == EACCES) return "cannot be read by this user (permission denied)";
    return std::string("cannot be opened: ") + std::strerror(errno);
  }
  ::close(fd);
  return "could not be read";
}

}  // namespace

ConfigFileText readConfigFileText(const std::filesystem::path& path) {
  ConfigFileText file;
  if (std::optional<std::string> text = readWholeFile(path, kMaxConfigFileBytes)) {
    file.state = ConfigFileText::State::read;
    file.text = std::move(*text);
    return file;
  }
  // Only an empty place counts as missing. A folder that cannot be searched hides whether a
  // file is there, so that is a file that cannot be read.
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) return file;
  file.state = ConfigFileText::State::unreadable;
  file.problem = whyUnreadable(path);
  return file;
}

std::vector<ConfigLine> splitConfigLines(std::string_view text) {
  std::vector<ConfigLine> lines;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    ConfigLine line;
    line.number = number;
    // The whole line is checked before the comment is cut off, so a control character after '#'
    // marks it too.
    for (const char c : raw) {
      if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
        line.problem = c == '\0' ? "holds a NUL byte (binary data, not text)" : "holds a control character";
        break;
      }
    }
    // A '#' cuts anywhere, even inside a value: "a=b#c" gives "b".
    const std::string_view content = trimmed(raw.substr(0, raw.find('#')));
    if (content.empty() && line.problem.empty()) continue;
    if (line.problem.empty()) {
      // Only the first '=' splits: "a = b=c" gives key "a" and value "b=c". "a=" has an empty
      // value, while "a" has none.
      const std::size_t equals = content.find('=');
      line.key = trimmed(content.substr(0, equals));
      if (equals != std::string_view::npos) line.value = std::string(trimmed(content.substr(equals + 1)));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace eng
