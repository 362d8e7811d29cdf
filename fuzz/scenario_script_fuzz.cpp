// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the headless runner's script reader: any bytes given as --script must be read and
// checked step by step without a crash; a script that is refused says why.
#include <cstdlib>

#include "engine/runtime/resources.h"
#include "engine/runtime/scenario_runner.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::scratchFolder() / "script.json";
  fuzz::writeFile(file, fuzz::text(data, size));

  std::string error;
  const auto script = eng::readJsonFile(file, error);
  if (!script) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (!eng::ScenarioRunner::validate(*script, error) && error.empty()) std::abort();
  return 0;
}
