// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/words/message_catalog.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace eng {
namespace {

// Turns a catalogue's bytes into a map from context and original to translation. readFile()
// gathers the bytes and hands them to parse(), which checks size, magic number, revision and table
// bounds, in that order, before it walks the two parallel tables through a Reader. The entry with
// an empty original becomes the header text that headerField() searches; find() builds its key in
// the form the file uses. The first failed check abandons the whole catalogue with a reason in
// `error`.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kHeaderBytes = 28;
// gettext joins a message's context and its original with this character.
constexpr char kContextEnd = '\x04';

// Reads 32-bit words in the file's byte order, whatever the machine's own. word() checks no
// bounds: its callers must know that four bytes follow `at`, as parse() establishes for the header
// and both tables.
class Reader {
 public:
  Reader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}
  std::uint32_t word(std::size_t at) const {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes_[at + static_cast<std::size_t>(i)]);
      // The bytes 1C 00 00 00 give 28 in normal order; a swapped file holds 28 as 00 00 00 1C.
      v |= static_cast<std::uint32_t>(byte) << (swapped_ ? 8 * (3 - i) : 8 * i);
    }
    return v;
  }
  /// The string a (length, offset) descriptor at `at` points to, when it lies inside the file
  /// with its terminating NUL.
  std::optional<std::string_view> string(std::size_t at) const {
    // Widened to 64 bits so that the sum of two 32-bit values cannot wrap round and pass the
    // check.
    const std::uint64_t length = word(at), offset = word(at + 4);
    // The NUL needs a byte of its own: in a 100-byte file, offset 90 with length 9 has it at 99
    // and may pass, while length 10 would put it at 100 and is refused.
    if (offset + length >= bytes_.size() || bytes_[offset + length] != '\0') return std::nullopt;
    return bytes_.substr(offset, length);
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

// Without a context the key is the bare original. This matches the originals as the file stores
// them, so parse() can insert those unchanged.
std::string key(std::string_view context, std::string_view original) {
  std::string k;
  if (!context.empty()) {
    k.assign(context);
    k += kContextEnd;
  }
  k += original;
  return k;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::parse(std::string_view bytes, std::string& error) {
  if (bytes.size() > kMaxBytes) {
    error = "larger than a translation catalogue can be";
    return std::nullopt;
  }
  if (bytes.size() < kHeaderBytes) {
    error = "too short for a translation catalogue";
    return std::nullopt;
  }
  // The byte order is not known yet, so the magic number is read unswapped and its value tells
  // which order the rest needs.
  const std::uint32_t magic = Reader(bytes, false).word(0);
  if (magic != kMagic && magic != kMagicSwapped) {
    error = "not a translation catalogue (no .mo magic number)";
    return std::nullopt;
  }
  const Reader in(bytes, magic == kMagicSwapped);
  // Major revisions 0 and 1 share the table layout; 1 adds system-dependent strings, which the
  // game's catalogues never hold and which are left unread.
  if (in.word(4) >> 16 > 1) {
    error = "a catalogue revision this game cannot read";
    return std::nullopt;
  }
  // A table entry takes 8 bytes, a length and an offset. In 64 bits even the largest count times 8
  // cannot overflow.
  const std::uint64_t count = in.word(8), originals = in.word(12), translations = in.word(16);
  if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) {
    error = "its string tables run past the end of the file";
    return std::nullopt;
  }
  MessageCatalog catalog;
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto original = in.string(originals + i * 8);
    const auto translation = in.string(translations + i * 8);
    if (!original || !translation) {
      error = "message " + std::to_string(i) + " points outside the file";
      return std::nullopt;
    }
    // Plural forms follow the first one after a NUL; the game shows the first.
    const std::string_view first = translation->substr(0, translation->find('\0'));
    // A plural message's original is the singular, a NUL and the plural; only the singular becomes
    // the key, so find() needs no plural.
    const std::string_view singular = original->substr(0, original->find('\0'));
    // An empty translation is not stored, so find() gives null for it as for an unknown message.
    if (singular.empty()) catalog.header_.assign(first);
    else if (!first.empty()) catalog.translations_.insert_or_assign(std::string(singular), std::string(first));
  }
  return catalog;
}

std::optional<MessageCatalog> MessageCatalog::readFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 14];
  // The last read usually comes up short and fails, but gcount() still counts its bytes; the next
  // turn gets none and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    // One chunk past the limit is enough for parse() to refuse the file, so a huge one is never
    // loaded whole.
    if (bytes.size() > kMaxBytes) break;
  }
  auto catalog = parse(bytes, error);
  if (!catalog) error = file.string() + ": " + error;
  return catalog;
}

// The result points into the catalogue's own map, so it must not be used after the catalogue is
// gone.
const std::string* MessageCatalog::find(std::string_view context, std::string_view original) const {
  auto it = translations_.find(key(context, original));
  return it == translations_.end() ? nullptr : &it->second;
}

std::string MessageCatalog::headerField(std::string_view name) const {
  std::string_view rest = header_;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Split at the first colon, so a value may contain colons itself. The name must match exactly,
    // case included.
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && trimmed(line.substr(0, colon)) == name) {
      return std::string(trimmed(line.substr(colon + 1)));
    }
  }
  return {};
}

}  // namespace eng
