// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the languages a program ships it speaks, chosen as gettext chooses, but without
// asking the C library: the choice holds on a machine whose only installed locale is
// C.UTF-8, and in a web browser, which has no locales at all.

#include <functional>
#include <string>
#include <vector>

namespace eng {

/// Reads one environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

/// The language codes a locale or LANGUAGE entry names, most precise first:
/// "fr_CA.UTF-8@euro" gives {"fr_CA", "fr"}; "C", "POSIX" and "C.UTF-8" give nothing.
std::vector<std::string> languagesOfLocale(const std::string& locale);

/// The language to speak, of `shipped` (codes such as "ja", "fr" or "pt_BR"):
/// - `chosen` when it is not empty (the --lang setting or the configuration file);
/// - else the first entry of the colon-separated LANGUAGE list that is shipped, unless the
///   locale (the first of LC_ALL, LC_MESSAGES, LANG that is set) is C or POSIX, which turns
///   the list off, as in gettext;
/// - else, when LANGUAGE is empty, the locale's language if shipped;
/// - else, when no locale variable is set at all, the first of `systemPreferred` (the
///   device's languages, as a browser or phone reports them) that is shipped;
/// - else `fallback`, the language the program's texts are written in.
std::string chooseLanguage(const std::string& chosen, const EnvironmentLookup& environment,
                           const std::vector<std::string>& shipped, const std::vector<std::string>& systemPreferred,
                           const std::string& fallback);

}  // namespace eng
