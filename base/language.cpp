// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/language.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/words/message_catalog.h"
#include "engine/words/scene_words.h"

namespace {

namespace fs = std::filesystem;

// One language's catalogue and record, read the first time it is spoken.
struct LoadedLanguage {
  // Null for the source language and for a code whose catalogue was not read; translateInto then
  // hands back the original text.
  std::unique_ptr<eng::MessageCatalog> catalog;
  // Holds the English defaults of LanguageRecord when there is no catalogue.
  LanguageRecord record;
};

struct Catalogues {
  fs::path folder;
  // A std::map leaves its entries in place when others are added, so the references loaded()
  // returns stay valid after its lock is released. Only the clear() in useFolder ends them.
  std::map<std::string, LoadedLanguage, std::less<>> languages;
  std::mutex mutex;
};

// Built on first use, so it is ready even for a call made while other static objects are still
// being initialized.
Catalogues& catalogues() {
  static Catalogues c;
  return c;
}

bool yes(const std::string& v) { return v == "yes"; }

// Changes value only when the whole text is a positive int. An empty text, "0", "-3", "14x" or a
// number too large for int leaves the default in place.
void readNumber(const std::string& text, int& value) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc() && end == text.data() + text.size() && v > 0) value = v;
}

// Starts from the defaults and overrides a field only where the header gives a usable value, so an
// empty header value never wipes a default.
LanguageRecord recordFrom(const eng::MessageCatalog& catalog) {
  LanguageRecord r;
  // Once the field has a value, anything other than the exact "yes" means false.
  if (auto v = catalog.headerField("X-Reading-Aids"); !v.empty()) r.readingAids = yes(v);
  if (auto v = catalog.headerField("X-Caption-Names"); !v.empty()) r.captionFillsLines = v == "fill";
  readNumber(catalog.headerField("X-Caption-Line-Length"), r.captionLineChars);
  readNumber(catalog.headerField("X-List-Title-Length"), r.listTitleChars);
  // Here the default behaviour wins: only the exact word "anywhere" turns breaking at spaces off.
  if (auto v = catalog.headerField("X-Line-Breaks"); !v.empty()) r.breaksAtSpaces = v != "anywhere";
  if (auto v = catalog.headerField("X-Date-Format"); !v.empty()) r.dateFormat = v;
  if (auto v = catalog.headerField("X-Name-Separator"); !v.empty()) r.nameSeparator = v;
  if (auto v = catalog.headerField("X-Ellipsis"); !v.empty()) r.ellipsis = v;
  if (auto v = catalog.headerField("X-Japanese-Shops"); !v.empty()) r.japaneseShops = yes(v);
  return r;
}

// For the folder share/locale and the code "ja" this gives share/locale/ja/LC_MESSAGES/plomet.mo.
fs::path catalogueFile(const fs::path& folder, const std::string& code) {
  return folder / code / "LC_MESSAGES" / (std::string(Language::kDomain) + ".mo");
}

// The language `code`, read when first asked for; the source language has no catalogue.
const LoadedLanguage& loaded(const std::string& code) {
  Catalogues& c = catalogues();
  // Held while the file is read as well, so two threads asking for the same new language read it
  // once.
  std::lock_guard lock(c.mutex);
  auto it = c.languages.find(code);
  if (it != c.languages.end()) return it->second;
  LoadedLanguage language;
  // A code only ever names a folder inside the catalogues' folder.
  if (code != Language::kSource && !c.folder.empty() && Language::isLanguageCode(code)) {
    std::string error;
    if (auto catalog = eng::MessageCatalog::readFile(catalogueFile(c.folder, code), error)) {
      language.record = recordFrom(*catalog);
      language.catalog = std::make_unique<eng::MessageCatalog>(std::move(*catalog));
    } else {
      eng::logWarning("translations: ", error, "; the game speaks English instead");
    }
  }
  // An entry is stored even when nothing could be read. A missing catalogue is therefore tried and
  // warned about once per code, not at every word, until useFolder clears the map.
  return c.languages.emplace(code, std::move(language)).first->second;
}

// Scene files name their words in English; they are shown in the game's language.
const bool kSceneWordsTranslated = [] {
  // The lambda asks for the language at each call, not at registration, because this runs during
  // static initialization, when there need not be a runtime yet.
  eng::setWordsTranslator([](std::string_view original) { return Language::translate(original); });
  return true;
}();

}  // namespace

// Read from the platform each time, so a changed language counts from the next call. Outside a run
// it is the source language.
std::string Language::code() {
  eng::Runtime* rt = eng::Runtime::current();
  return rt && rt->platform ? rt->platform->language : kSource;
}

const LanguageRecord& Language::record() { return recordOf(code()); }

// The reference points into the shared cache: copy the record if it must outlive a call to
// useFolder.
const LanguageRecord& Language::recordOf(const std::string& code) { return loaded(code).record; }

std::string Language::translate(std::string_view original) { return translateInto(code(), {}, original); }

std::string Language::translate(std::string_view context, std::string_view original) {
  return translateInto(code(), context, original);
}

// The original comes back in two cases: the language has no catalogue, or its catalogue has no
// such message.
std::string Language::translateInto(const std::string& code, std::string_view context, std::string_view original) {
  const LoadedLanguage& language = loaded(code);
  if (language.catalog) {
    if (const std::string* words = language.catalog->find(context, original)) return *words;
  }
  return std::string(original);
}

// The entries must go together with the old folder, since languages asked for earlier, even those
// that failed to load, would otherwise keep their old result. References from record() and
// recordOf() end here.
void Language::useFolder(const fs::path& folder) {
  Catalogues& c = catalogues();
  std::lock_guard lock(c.mutex);
  c.folder = folder;
  c.languages.clear();
}

const fs::path& Language::folder() { return catalogues().folder; }

std::vector<std::string> Language::shipped() {
  std::vector<std::string> codes;
  std::error_code ec;
  const fs::path& base = folder();
  if (!base.empty()) {
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      // A folder named like the source language is skipped, since that code is added below and
      // would otherwise appear twice. A folder without a catalogue file does not count as a
      // language.
      if (name != kSource && isLanguageCode(name) && fs::is_regular_file(catalogueFile(base, name), ec)) {
        codes.push_back(name);
      }
    }
  }
  std::sort(codes.begin(), codes.end());
  // Added after sorting so that it stays in front: folders "ja" and "fr" give en, fr, ja.
  codes.insert(codes.begin(), kSource);
  return codes;
}

// Neither a dot nor a slash passes, so a code cannot be ".." or a longer path: "pt_BR" and
// "sr@latin" pass, while "pt-BR" and an empty text do not.
bool Language::isLanguageCode(std::string_view code) {
  return !code.empty() && std::all_of(code.begin(), code.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '@';
  });
}

std::string fillPlaceholder(std::string text, std::string_view name, std::string_view value) {
  const std::string placeholder = "{" + std::string(name) + "}";
  // The search goes on behind the inserted value. A value that itself contains the placeholder is
  // thus not filled again, which would never end.
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}
