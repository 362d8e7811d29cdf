// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the preference file reader: any bytes on disk must open without a crash, and whatever
// the store then saves must open again cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/preference_store.h"
#include "fuzz/fuzz_input.h"

namespace {

std::size_t entryCount(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = fuzz::scratchFolder();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
  const std::filesystem::path file = folder / "prefs.json";
  fuzz::writeFile(file, fuzz::text(data, size));

  eng::PreferenceStore store(file);
  store.getInt("SE", 0);
  store.getFloat("SE", 0);
  store.getString("FROMSCENENO", "s01_Title");
  if (!store.save()) std::abort();

  // What we wrote ourselves must never be taken for a damaged file.
  const std::size_t entriesBefore = entryCount(folder);
  const eng::PreferenceStore reopened(file);
  if (entryCount(folder) != entriesBefore || reopened.hasUnsavedChanges()) std::abort();
  return 0;
}
