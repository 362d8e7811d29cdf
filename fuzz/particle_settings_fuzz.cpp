// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the particle settings that templates give an emitter: any JSON must be read without a
// crash or refused with a reason, and settings that read must run a few seconds of simulation
// (under the sanitizers, which catch what the numbers do to it).
#include <cstdlib>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/particles/particle_settings.h"
#include "engine/particles/particle_simulation.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json json = nlohmann::json::parse(fuzz::text(data, size), nullptr, false);
  if (json.is_discarded()) return 0;
  std::string error;
  const auto settings = eng::ParticleSettings::fromJson(json, error);
  if (!settings) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (!settings->problem().empty()) std::abort();

  eng::ParticleSimulation simulation(*settings, std::mt19937(1));
  simulation.play();
  for (int frame = 0; frame < 180; ++frame) simulation.update(1.0f / 60, {0, 0});
  if (static_cast<int>(simulation.particles().size()) > settings->maxParticles) std::abort();
  return 0;
}
