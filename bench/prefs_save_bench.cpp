// SPDX-License-Identifier: GPL-3.0-or-later
// Preference save latency (a store of about 60 keys) against a bare write + fsync of the same
// bytes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/median_timer.h"
#include "engine/files/atomic_file.h"
#include "engine/prefs/preference_store.h"

namespace {

// Measures how much a preference save costs beyond the disk itself. A store is filled and saved
// once, and the bytes of that file become the payload of the bare write. Both ways then run in
// alternating rounds, and any failed save or write fails the whole bench.
constexpr int keyCount = 60;

// The value type cycles with the key's number: KEY_3 is the integer 3000, KEY_4 the float 1.48,
// KEY_5 a string, giving twenty of each.
void fill(eng::PreferenceStore& store) {
  for (int i = 0; i < keyCount; ++i) {
    const std::string key = "KEY_" + std::to_string(i);
    switch (i % 3) {
      case 0:
        store.setInt(key, i * 1000);
        break;
      case 1:
        store.setFloat(key, i * 0.37f);
        break;
      default:
        store.setString(key, "240501134501_" + std::to_string(i));
        break;
    }
  }
}

bool bareWriteAndSync(const std::filesystem::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return false;
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
  // Closing comes first in the condition, so the descriptor is released even when the write or
  // flush failed.
  return ::close(fd) == 0 && written;
}

}  // namespace

int main() {
  const auto folder =
      std::filesystem::temp_directory_path() / ("prefs_save_bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  eng::PreferenceStore store(folder / "prefs.json");
  fill(store);
  bool saved = store.save();
  const std::string bytes = eng::readWholeFile(store.file()).value_or("");

  int counter = 0;
  const auto [ours, baseline] = bench::medianMicroseconds(
      200,
      [&] {
        store.setInt("HOWMANYGAMES", ++counter);  // as the game does: one change, then save
        saved &= store.save();
      },
      [&] { saved &= bareWriteAndSync(folder / "bare.json", bytes); });

  // Removed before the check, so a failed run leaves no folder either.
  std::filesystem::remove_all(folder);
  if (!saved) {
    std::fprintf(stderr, "a save failed\n");
    return 1;
  }
  std::printf("preference save (%d keys, %zu bytes): %.0f us median\n", keyCount, bytes.size(),
              ours);
  std::printf("bare write + fsync of the same bytes:  %.0f us median\n", baseline);
  std::printf("ratio: %.2f\n", ours / baseline);
  return 0;
}
