// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/particles/particle_settings.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

#include "engine/core/log.h"

namespace eng {
namespace {

using nlohmann::json;

// Whole numbers that fit an int; larger ones would wrap.
bool isWholeNumber(const json& j) {
  // A number written as 3.0 is stored as floating point and refused, although its value is whole.
  return j.is_number_integer() && j.get<std::int64_t>() >= INT_MIN &&
         j.get<std::int64_t>() <= INT_MAX;
}

bool read(const json& j, std::string_view name, float& out, std::string& error) {
  if (!j.is_number()) {
    error = concat(name, ": expected a number");
    return false;
  }
  // Only the JSON type is checked here; ranges wait for problem(), once every field has been read.
  out = j.get<float>();
  return true;
}

bool read(const json& j, std::string_view name, int& out, std::string& error) {
  if (!isWholeNumber(j)) {
    error = concat(name, ": expected a whole number");
    return false;
  }
  out = j.get<int>();
  return true;
}

bool read(const json& j, std::string_view name, bool& out, std::string& error) {
  if (!j.is_boolean()) {
    error = concat(name, ": expected true or false");
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool read(const json& j, std::string_view name, FloatRange& out, std::string& error) {
  if (j.is_number()) {
    // A single number is a constant: 5 becomes {5, 5}, and every draw from it gives 5.
    out.min = out.max = j.get<float>();
    return true;
  }
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    // The order is not checked here: [3, 1] is read as it stands and refused later by problem().
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  error = concat(name, ": expected a number or [min, max]");
  return false;
}

bool read(const json& j, std::string_view name, Vec2& out, std::string& error) {
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  error = concat(name, ": expected [x, y]");
  return false;
}

bool read(const json& j, std::string_view name, std::vector<ParticleBurst>& out,
          std::string& error) {
  if (!j.is_array()) {
    error = concat(name, ": expected a list of [time, count]");
    return false;
  }
  // A given list replaces what was there rather than adding to it. A bad entry leaves the earlier
  // ones in `out`, which is harmless in fromJson because it drops the whole object on failure.
  out.clear();
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& entry = j[i];
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number() ||
        !isWholeNumber(entry[1])) {
      error = concat(name, "[", i, "]: expected [time, count] with a whole count");
      return false;
    }
    out.push_back({entry[0].get<float>(), entry[1].get<int>()});
  }
  return true;
}

// Curves and gradients read themselves; their errors go under the field's name.
template <typename Keyed>
bool read(const json& j, std::string_view name, Keyed& out, std::string& error) {
  std::string inner;
  std::optional<Keyed> value = Keyed::fromJson(j, inner);
  if (!value) {
    // An inner message that starts with "expected" is about the value itself and follows a colon.
    // Anything else is taken to start with a place inside the value and is joined with a dot, so
    // an inner "keys[1]: ..." under sizeOverLife becomes "sizeOverLife.keys[1]: ...".
    bool isPath = inner.rfind("expected", 0) != 0;
    error = concat(name, isPath ? "." : ": ", inner);
    return false;
  }
  out = std::move(*value);
  return true;
}

// Every field a template may set, described once.
using Member =
    std::variant<float ParticleSettings::*, int ParticleSettings::*, bool ParticleSettings::*,
                 FloatRange ParticleSettings::*, Vec2 ParticleSettings::*,
                 std::vector<ParticleBurst> ParticleSettings::*, Curve ParticleSettings::*,
                 Gradient ParticleSettings::*>;

// Ties a JSON name to the member it fills; the type of the member pointer decides which read
// overload parses the value.
struct Field {
  std::string_view name;
  Member member;
};

// A new setting needs an entry here to be accepted at all, a line in
// FieldCodec<ParticleSettings>::write to survive a dump, and a check in problem() if its range is
// limited. A setting of a new type also needs an alternative in Member and a matching read.
const Field kFields[] = {
    {"rate", &ParticleSettings::rate},
    {"bursts", &ParticleSettings::bursts},
    {"lifetime", &ParticleSettings::lifetime},
    {"startSpeed", &ParticleSettings::startSpeed},
    {"direction", &ParticleSettings::direction},
    {"spread", &ParticleSettings::spread},
    {"startSize", &ParticleSettings::startSize},
    {"sizeOverLife", &ParticleSettings::sizeOverLife},
    {"colorOverLife", &ParticleSettings::colorOverLife},
    {"gravity", &ParticleSettings::gravity},
    {"duration", &ParticleSettings::duration},
    {"looping", &ParticleSettings::looping},
    {"maxParticles", &ParticleSettings::maxParticles},
};

// NaN makes every ordered comparison false, so tests such as max < min would let it through
// without this.
bool isFiniteRange(FloatRange r) { return std::isfinite(r.min) && std::isfinite(r.max); }

}  // namespace

// Also run by the ParticleSimulation constructor, which covers settings filled in by code rather
// than read from JSON.
std::string ParticleSettings::problem() const {
  if (!std::isfinite(rate) || rate < 0) return "rate: expected a number >= 0";
  // Zero is excluded because a particle's age is divided by its lifetime to look up its size and
  // colour.
  if (!isFiniteRange(lifetime) || lifetime.min <= 0 || lifetime.max < lifetime.min) {
    return "lifetime: expected seconds > 0, min <= max";
  }
  if (!isFiniteRange(startSpeed) || startSpeed.max < startSpeed.min) {
    return "startSpeed: expected min <= max";
  }
  if (!std::isfinite(direction)) return "direction: expected a number";
  if (!std::isfinite(spread) || spread < 0) return "spread: expected degrees >= 0";
  if (!isFiniteRange(startSize) || startSize.min < 0 || startSize.max < startSize.min) {
    return "startSize: expected sizes >= 0, min <= max";
  }
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) return "gravity: expected numbers";
  // The simulation advances in pieces no longer than what is left of the loop; with a zero
  // duration a looping emitter would never get to the end of its step.
  if (!std::isfinite(duration) || duration <= 0) return "duration: expected seconds > 0";
  if (maxParticles < 0) return "maxParticles: expected a number >= 0";
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    const ParticleBurst& b = bursts[i];
    // A loop covers times from 0 up to but not including the duration, so with a duration of 5 a
    // burst at 4.9 fires and one at 5 never would.
    if (!std::isfinite(b.time) || b.time < 0 || b.time >= duration) {
      return concat("bursts[", i, "]: expected a time from 0 to before the duration ", duration);
    }
    if (b.count < 0) return concat("bursts[", i, "]: expected a count >= 0");
  }
  return {};
}

std::optional<ParticleSettings> ParticleSettings::fromJson(const nlohmann::json& json,
                                                           std::string& error) {
  if (!json.is_object()) {
    error = "expected an object of particle settings";
    return std::nullopt;
  }
  ParticleSettings settings;
  for (const auto& item : json.items()) {
    // A named reference rather than a structured binding: the lambda below captures it, which
    // clang before 16 (the fuzzing compiler) does not allow for a binding.
    const std::string& name = item.key();
    const nlohmann::json& value = item.value();
    const Field* field = nullptr;
    for (const Field& f : kFields) {
      // No match leaves `field` null, so a misspelt name is an error instead of a setting that
      // silently keeps its default.
      if (f.name == name) field = &f;
    }
    if (!field) {
      error = concat(name, ": unknown particle setting");
      return std::nullopt;
    }
    bool ok =
        std::visit([&](auto member) { return read(value, field->name, settings.*member, error); },
                   field->member);
    if (!ok) return std::nullopt;
  }
  // Checked after the last field because settings depend on each other: a burst at 6 is fine when
  // the object also sets duration to 8, but fails against the default of 5.
  error = settings.problem();
  if (!error.empty()) return std::nullopt;
  return settings;
}

}  // namespace eng
