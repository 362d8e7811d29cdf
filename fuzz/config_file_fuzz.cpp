// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the settings files with the game's own table of settings: the input up to its first
// NUL byte is the grown-ups' lock file, the rest a user's plomet.conf. Any lines must read
// without a crash, no user line may change what the lock file set, and a lock that is refused
// leaves nothing of the user's file in force.
#include <cstdlib>

#include "app/game_options.h"
#include "engine/runtime/options.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<eng::OptionSpec> specs = gameOptionSpecs();
  const std::string_view input = fuzz::text(data, size);
  const std::size_t split = input.find('\0');
  eng::ConfigFiles files;
  files.lock = fuzz::scratchFolder() / "lock.conf";
  files.user = fuzz::scratchFolder() / "plomet.conf";
  fuzz::writeFile(files.lock, input.substr(0, split));
  fuzz::writeFile(files.user, split == std::string_view::npos ? std::string_view() : input.substr(split + 1));

  const eng::Options noCommandLine(specs);
  eng::Options settings(specs);
  std::string problem;
  const bool applied = settings.load(files, noCommandLine, problem);
  eng::Options lockOnly(specs);
  std::string lockOnlyProblem;
  // Whether the lock applies depends on the lock alone, and a refusal always says why.
  if (lockOnly.load({files.lock, {}, {}}, noCommandLine, lockOnlyProblem) != applied) std::abort();
  if (!applied && (problem.empty() || settings.has("lang") || settings.has("nosound"))) std::abort();

  for (const eng::OptionSpec& spec : specs) {
    if (settings.locked(spec.name) != lockOnly.locked(spec.name)) std::abort();
    if (!settings.locked(spec.name)) continue;
    if (settings.has(spec.name) != lockOnly.has(spec.name) ||
        settings.get(spec.name) != lockOnly.get(spec.name)) {
      std::abort();
    }
  }
  return 0;
}
