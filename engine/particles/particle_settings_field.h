// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Particle settings as a component field, in the JSON shape ParticleSettings::fromJson reads;
// errors name the file and the place of the bad setting.

#include "engine/particles/particle_settings.h"
#include "engine/scene/field_reader.h"

namespace eng {

template <>
struct FieldCodec<ParticleSettings> {
  static const char* typeName() { return "particle settings (an object)"; }
  static bool read(const nlohmann::json& j, ParticleSettings& out, FieldReader& r);
  static nlohmann::json write(const ParticleSettings& v);
};

}  // namespace eng
