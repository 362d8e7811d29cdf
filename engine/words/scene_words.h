// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words scene and template files show are written in the program's source language; the
// program hands the engine how to put them into the language it speaks.

#include <functional>
#include <string>
#include <string_view>

namespace eng {

using WordsTranslator = std::function<std::string(std::string_view original)>;

/// Sets how scene words are translated; none leaves them as written.
void setWordsTranslator(WordsTranslator translator);
/// `original` in the program's language.
std::string translateWords(std::string_view original);

}  // namespace eng
