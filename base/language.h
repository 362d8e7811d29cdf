// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks: its code, what differs by language, and its words. Every word
// on screen comes from the translation catalogues (share/locale/<code>/LC_MESSAGES/plomet.mo);
// the texts in the code and the scene files are the English originals, which also stand in for
// any message a catalogue lacks.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class MessageCatalog;
}

/// What differs from one language to another, read from its catalogue's header so that a new
/// language is data only. A field the header lacks keeps the English value given here.
struct LanguageRecord {
  /// Japanese names carry reading aids ([base:reading]) in their translation.
  bool readingAids = false;
  /// How a caption lays out several names: one name per line, or ("fill") the names one after
  /// another with a separator, lines of captionLineChars characters each.
  bool captionFillsLines = false;
  int captionLineChars = 14;
  /// The longest list title, in characters, before it is cut with an ellipsis.
  int listTitleChars = 12;
  /// Lines break at spaces, or (false) anywhere between characters, as in Japanese.
  bool breaksAtSpaces = true;
  /// What joins two names in a title or caption, and what ends a title that was cut.
  std::string nameSeparator = "\u30fb";
  std::string ellipsis = "\u2026";
  /// How a picture's date is written: strftime's %Y, %m and %d.
  std::string dateFormat = "%m/%d/%Y";
  /// The links to the Japanese messenger and picture book shops are offered.
  bool japaneseShops = false;
};

class Language {
 public:
  /// The language the game's texts are written in, and speaks when no other is asked for.
  static constexpr const char* kSource = "en";
  /// The catalogues' file name in <folder>/<code>/LC_MESSAGES/.
  static constexpr const char* kDomain = "plomet";

  /// The code of the language being spoken ("en", "ja", "fr", ...).
  static std::string code();
  static const LanguageRecord& record();
  static const LanguageRecord& recordOf(const std::string& code);

  /// The words of `original` in the game's language; `original` itself when not translated.
  static std::string translate(std::string_view original);
  /// The same, for the meaning of `original` that `context` names.
  static std::string translate(std::string_view context, std::string_view original);
  /// The words of `original` in the language `code`.
  static std::string translateInto(const std::string& code, std::string_view context, std::string_view original);

  /// Where the catalogues are: <folder>/<code>/LC_MESSAGES/plomet.mo. Forgets what was read.
  static void useFolder(const std::filesystem::path& folder);
  static const std::filesystem::path& folder();
  /// The languages the game ships: the source language, then each one with a catalogue in the
  /// folder, in alphabetical order.
  static std::vector<std::string> shipped();
  /// True for a code that names a catalogue's folder: letters, digits, '_' and '@' only.
  static bool isLanguageCode(std::string_view code);
};

/// Marks a text that is translated where it is shown, so that it goes into the template.
constexpr const char* translatedLater(const char* original) { return original; }

/// Replaces {name} in `text` with `value`.
std::string fillPlaceholder(std::string text, std::string_view name, std::string_view value);
