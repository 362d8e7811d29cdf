// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/particles/particle_settings_field.h"

#include "engine/anim/curve_field.h"

namespace eng {
namespace {
// Carries particle settings between a component field and JSON. Reading leaves parsing and range
// checks to ParticleSettings::fromJson and passes its message on through the FieldReader; writing
// builds the object by hand, with ranges as [min, max] even when both ends are equal.
nlohmann::json rangeJson(FloatRange r) { return {r.min, r.max}; }
}  // namespace

bool FieldCodec<ParticleSettings>::read(const nlohmann::json& j, ParticleSettings& out,
                                        FieldReader& r) {
  std::string error;
  std::optional<ParticleSettings> settings = ParticleSettings::fromJson(j, error);
  if (!settings) return failWithReadError(r, error, "particle setting");
  // Assigned only on success, so a failed read leaves `out` as it was.
  out = std::move(*settings);
  return true;
}

// The same field names fromJson reads, so a dump can be loaded back.
nlohmann::json FieldCodec<ParticleSettings>::write(const ParticleSettings& v) {
  // Made an array explicitly, so that no bursts gives [], which the reader accepts, and not null,
  // which it refuses.
  nlohmann::json bursts = nlohmann::json::array();
  for (const ParticleBurst& b : v.bursts) bursts.push_back({b.time, b.count});
  return {
      {"rate", v.rate},
      {"bursts", bursts},
      {"lifetime", rangeJson(v.lifetime)},
      {"startSpeed", rangeJson(v.startSpeed)},
      {"direction", v.direction},
      {"spread", v.spread},
      {"startSize", rangeJson(v.startSize)},
      {"sizeOverLife", FieldCodec<Curve>::write(v.sizeOverLife)},
      {"colorOverLife", FieldCodec<Gradient>::write(v.colorOverLife)},
      {"gravity", {v.gravity.x, v.gravity.y}},
      {"duration", v.duration},
      {"looping", v.looping},
      {"maxParticles", v.maxParticles},
  };
}

}  // namespace eng
