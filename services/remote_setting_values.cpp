// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/remote_setting_values.h"

#include <functional>
#include <sstream>

#include "engine/core/log.h"

namespace {
using json = nlohmann::json;

// One row per key: how its value is checked and stored, and how it is printed.
struct KeyRule {
  const char* key;
  // Completes the warning "wants ..." that fromAnswer() logs when take refuses a value.
  const char* expected;
  // Returns false for an unfit value and then leaves the field untouched, so its default stays.
  std::function<bool(const json&, RemoteSettingValues&)> take;
  std::function<std::string(const RemoteSettingValues&)> show;
};

// The pointer to member lets one rule body serve every flag; the caller names the field to fill.
KeyRule flagRule(const char* key, bool RemoteSettingValues::*field) {
  return {key, "true or false",
          [field](const json& v, RemoteSettingValues& out) {
            // Nothing is converted: 1 or "true" in quotes is refused.
            if (!v.is_boolean()) return false;
            out.*field = v.get<bool>();
            return true;
          },
          [field](const RemoteSettingValues& in) { return std::string(in.*field ? "True" : "False"); }};
}

KeyRule countRule(const char* key, std::int64_t RemoteSettingValues::*field, bool allowNegative) {
  return {key, allowNegative ? "a whole number" : "a whole number not below 0",
          [field, allowNegative](const json& v, RemoteSettingValues& out) {
            if (!v.is_number_integer()) return false;
            // Must come before the signed read: 9223372036854775808 would turn into a negative
            // number there, and a key that allows negatives would take it.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX) return false;
            const auto n = v.get<std::int64_t>();
            if (!allowNegative && n < 0) return false;
            out.*field = n;
            return true;
          },
          [field](const RemoteSettingValues& in) { return std::to_string(in.*field); }};
}

// Built once, on the first call. The order of the rows is the order of the lines in summary().
const std::vector<KeyRule>& rules() {
  static const std::vector<KeyRule> table = {
      countRule(RemoteSettingValues::kInterstitialRetryKey, &RemoteSettingValues::interstitialRetrySeconds, false),
      flagRule(RemoteSettingValues::kReviewThroughSystemKey, &RemoteSettingValues::reviewThroughSystemPrompt),
      flagRule(RemoteSettingValues::kAdaptiveBannerKey, &RemoteSettingValues::adaptiveBanner),
      flagRule(RemoteSettingValues::kPictureBookButtonKey, &RemoteSettingValues::pictureBookButton),
      flagRule(RemoteSettingValues::kTrackingDialogKey, &RemoteSettingValues::trackingDialog),
      countRule(RemoteSettingValues::kTrackingDialogTypeKey, &RemoteSettingValues::trackingDialogType, true),
      countRule(RemoteSettingValues::kTrackingDialogStartCountKey, &RemoteSettingValues::trackingDialogStartCount,
                false),
      {RemoteSettingValues::kNoticeDialogKey, "a text holding a JSON object",
       [](const json& v, RemoteSettingValues& out) {
         // The object has to arrive as quoted text; a bare JSON object under this key is refused.
         if (!v.is_string()) return false;
         // The false turns exceptions off: broken text gives a discarded value, which fails the
         // object test below.
         const json parsed = json::parse(v.get<std::string>(), nullptr, false);
         if (!parsed.is_object()) return false;
         out.noticeDialog = v.get<std::string>();
         return true;
       },
       [](const RemoteSettingValues& in) { return in.noticeDialog; }},
  };
  return table;
}
}  // namespace

// Each member stands alone, so one bad value does not spoil the others. An answer with
// AdaptiveBanner_on false and Interstitial_retryInterval -5 turns the banner setting off, keeps
// the 50 seconds, and puts only the banner key in accepted.
RemoteSettingValues RemoteSettingValues::fromAnswer(const json& answer, json* accepted) {
  RemoteSettingValues values;
  // Reset before the first return, so the caller gets an empty object even when the answer is
  // refused whole.
  if (accepted) *accepted = json::object();
  if (!answer.is_object()) {
    eng::logWarning("remote settings: the answer is not a JSON object; the defaults stay");
    return values;
  }
  for (const auto& [key, value] : answer.items()) {
    const KeyRule* rule = nullptr;
    for (const KeyRule& r : rules()) {
      // Compares the text, case included; the keys in the table differ, so at most one row
      // matches.
      if (key == r.key) rule = &r;
    }
    if (!rule) {
      eng::logWarning("remote settings: unknown key \"", key, "\" ignored");
    } else if (!rule->take(value, values)) {
      eng::logWarning("remote settings: \"", key, "\" wants ", rule->expected, "; ignored");
    } else if (accepted) {
      (*accepted)[key] = value;
    }
  }
  return values;
}

std::string RemoteSettingValues::summary() const {
  std::ostringstream out;
  for (const KeyRule& r : rules()) out << r.key << ": " << r.show(*this) << "\n";
  return out.str();
}
