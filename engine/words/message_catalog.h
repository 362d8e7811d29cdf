// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compiled gettext catalogue (a .mo file, as msgfmt writes it): the translations of one
// language, looked up by the original text and its context. The file comes from outside the
// program, so every offset and length in it is checked before it is read.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class MessageCatalog {
 public:
  /// Files larger than this are refused: the game's own catalogues are a few tens of kilobytes.
  static constexpr std::size_t kMaxBytes = 8u << 20;

  /// The catalogue in `bytes`, or nothing with the reason in `error`.
  static std::optional<MessageCatalog> parse(std::string_view bytes, std::string& error);
  /// The catalogue in `file`, or nothing with the reason (naming the file) in `error`.
  static std::optional<MessageCatalog> readFile(const std::filesystem::path& file, std::string& error);

  /// The translation of `original` in `context` (empty: none), or null when the catalogue has
  /// none or an empty one. For a message with plurals, its first form.
  const std::string* find(std::string_view context, std::string_view original) const;
  /// A field of the catalogue's header ("Language", "X-…"), trimmed; empty when absent.
  std::string headerField(std::string_view name) const;
  std::size_t size() const { return translations_.size(); }

 private:
  std::unordered_map<std::string, std::string> translations_;  // by context EOT original
  std::string header_;
};

}  // namespace eng
