// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading-aid markup ("[base:reading]") that every Japanese caption carries: any text
// must cut without a crash, and in well-formed text every group found must point at characters
// of the plain text.
#include <cstdlib>

#include "catalog/ruby_text.h"
#include "engine/render/font_library.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view marked = fuzz::text(data, size);
  RubyText ruby;
  const std::string plain = ruby.plainText(marked);

  if (plain.size() > marked.size()) std::abort();
  if (ruby.groupCount < 0 || ruby.groupCount > RubyText::kMaxGroups) std::abort();
  // Broken UTF-8 may join with the bytes next to a removed bracket into other characters, so
  // the places are only checked for well-formed text (the labels' placing clamps them anyway).
  if (eng::decodeUtf8(marked).find(U'\uFFFD') != std::u32string::npos) return 0;
  const int characters = static_cast<int>(eng::decodeUtf8(plain).size());
  for (int i = 0; i < ruby.groupCount; ++i) {
    const RubySpan& group = ruby.groups[i];
    // An empty base sits between two characters: lastChar is firstChar - 1, firstChar at most the length.
    if (group.firstChar < 0 || group.lastChar < group.firstChar - 1 || group.firstChar > characters ||
        group.lastChar >= characters) {
      std::abort();
    }
  }
  return 0;
}
