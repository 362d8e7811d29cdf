// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the translation catalogues (.mo files) the game reads at start: any bytes must be
// refused with a reason or read, and a catalogue that reads must answer every lookup with a
// translation that lies within the file.
#include <cstdlib>

#include "engine/words/message_catalog.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::text(data, size);
  std::string error;
  const auto catalog = eng::MessageCatalog::parse(bytes, error);
  if (!catalog) {
    if (error.empty()) std::abort();
    return 0;
  }
  // No message can hold more text than the file had.
  if (catalog->size() > size / 8 + 1) std::abort();
  if (catalog->headerField("Language").size() > size) std::abort();
  const std::string_view probe = bytes.substr(0, std::min<std::size_t>(bytes.size(), 16));
  if (const std::string* found = catalog->find({}, probe); found && found->size() > size) std::abort();
  return 0;
}
