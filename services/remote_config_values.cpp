// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/remote_config_values.h"

#include <functional>
#include <sstream>

#include "engine/core/log.h"

namespace {
using json = nlohmann::json;

// One row per key: how its value is checked and stored, and how it is printed.
struct KeyRule {
  const char* key;
  const char* expected;
  // Checks the value and stores it in one go; on false the target must be left untouched, so that
  // its default stays.
  std::function<bool(const json&, RemoteConfigValues&)> take;
  std::function<std::string(const RemoteConfigValues&)> show;
};

KeyRule flagRule(const char* key, bool RemoteConfigValues::*field) {
  return {key, "true or false",
          [field](const json& v, RemoteConfigValues& out) {
            if (!v.is_boolean()) return false;
            out.*field = v.get<bool>();
            return true;
          },
          [field](const RemoteConfigValues& in) { return std::string(in.*field ? "True" : "False"); }};
}

// Builds the rule for a whole-number setting. A JSON number written with a fraction, such as 50.0,
// is not an integer to the parser and is refused.
KeyRule countRule(const char* key, std::int64_t RemoteConfigValues::*field, bool allowNegative) {
  return {key, allowNegative ? "a whole number" : "a whole number not below 0",
          [field, allowNegative](const json& v, RemoteConfigValues& out) {
            if (!v.is_number_integer()) return false;
            // Must come before the signed read: 9223372036854775808 is one above the limit and
            // would wrap to a negative number, which a rule that allows negatives would then
            // store.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX) return false;
            const auto n = v.get<std::int64_t>();
            if (!allowNegative && n < 0) return false;
            out.*field = n;
            return true;
          },
          [field](const RemoteConfigValues& in) { return std::to_string(in.*field); }};
}

const std::vector<KeyRule>& rules() {
  static const std::vector<KeyRule> table = {
      countRule(RemoteConfigValues::KEY_Interstitial_retryInterval, &RemoteConfigValues::Interstitial_retryInterval, false),
      flagRule(RemoteConfigValues::KEY_ReviewRequest_iosUseApi, &RemoteConfigValues::ReviewRequest_iosUseApi),
      flagRule(RemoteConfigValues::KEY_AdaptiveBanner_on, &RemoteConfigValues::AdaptiveBanner_on),
      flagRule(RemoteConfigValues::KEY_PictureBookButton_on, &RemoteConfigValues::PictureBookButton_on),
      flagRule(RemoteConfigValues::KEY_TrackingPermissionDialog_on, &RemoteConfigValues::TrackingPermissionDialog_on),
      countRule(RemoteConfigValues::KEY_TrackingPermissionDialog_type, &RemoteConfigValues::TrackingPermissionDialog_type, true),
      countRule(RemoteConfigValues::KEY_TrackingPermissionDialog_startCount, &RemoteConfigValues::TrackingPermissionDialog_startCount,
                false),
      {RemoteConfigValues::KEY_CommonDialog_contents, "a text holding a JSON object",
       [](const json& v, RemoteConfigValues& out) {
         if (!v.is_string()) return false;
         // With exceptions switched off, broken JSON gives a discarded value instead of a throw,
         // and the object check below refuses that too.
         const json parsed = json::parse(v.get<std::string>(), nullptr, false);
         if (!parsed.is_object()) return false;
         // Keeps the text as it was received, not a rewritten form of the parsed object.
         out.CommonDialog_contents = v.get<std::string>();
         return true;
       },
       [](const RemoteConfigValues& in) { return in.CommonDialog_contents; }},
  };
  return table;
}
}  // namespace

// Starts from the defaults and lets each accepted member overwrite its own field, so one bad value
// does not affect the others. If the answer is no object, the result is all defaults and
// `accepted` is an empty object, not whatever the caller had in it.
RemoteConfigValues RemoteConfigValues::fromAnswer(const json& answer, json* accepted) {
  RemoteConfigValues values;
  if (accepted) *accepted = json::object();
  if (!answer.is_object()) {
    eng::logWarning("FirebaseRemoteConfig: the answer is not a JSON object; the defaults stay");
    return values;
  }
  for (const auto& [key, value] : answer.items()) {
    const KeyRule* rule = nullptr;
    for (const KeyRule& r : rules()) {
      if (key == r.key) rule = &r;
    }
    if (!rule) {
      eng::logWarning("FirebaseRemoteConfig: unknown key \"", key, "\" ignored");
    } else if (!rule->take(value, values)) {
      eng::logWarning("FirebaseRemoteConfig: \"", key, "\" wants ", rule->expected, "; ignored");
    } else if (accepted) {
      (*accepted)[key] = value;
    }
  }
  return values;
}

std::string RemoteConfigValues::summary() const {
  std::ostringstream out;
  // Goes through the same table as the checks, so a key added there shows up here as well.
  for (const KeyRule& r : rules()) out << r.key << ": " << r.show(*this) << "\n";
  return out.str();
}
