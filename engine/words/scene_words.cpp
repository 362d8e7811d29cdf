// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/words/scene_words.h"

namespace eng {
namespace {
// Holds the program's one translator in a function-local static, built on first use; while it is
// empty, translateWords() returns a copy of the original.
WordsTranslator& translator() {
  static WordsTranslator t;
  return t;
}
}  // namespace

void setWordsTranslator(WordsTranslator t) { translator() = std::move(t); }

std::string translateWords(std::string_view original) {
  return translator() ? translator()(original) : std::string(original);
}

}  // namespace eng
