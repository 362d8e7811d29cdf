// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/prefs/preference_store.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/log_path.h"
#include "engine/files/atomic_file.h"
#include "engine/time/wall_clock.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Local time as yyyymmdd-hhmmss, for the name a damaged file is kept under.
std::string timestampForFileName() {
  const std::time_t now = std::chrono::system_clock::to_time_t(wallClockNow());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// An existing name is never overwritten: a second damaged file in the same second gets "-2" etc.
std::filesystem::path freeAsideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + timestampForFileName();
  constexpr int maxTries = 100;
  for (int n = 1; n <= maxTries; ++n) {
    // The names tried are the bare one, then "-2" up to "-100".
    std::filesystem::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
      return candidate;
    }
  }
  // The empty path tells setAsideUnusableFile() that no name was free.
  return {};
}

// The entry as the store holds it, or nothing for a type or range the store does not keep.
std::optional<PreferenceStore::Value> valueFromJson(const Json& json) {
  // Must come before the signed test, which is also true for unsigned numbers: a value above the
  // int64 range would change when read as int64. 2147483648 lands here, is one too large for int
  // and is dropped.
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      return static_cast<int>(number);
    }
  } else if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  } else if (json.is_number_float()) {
    const auto number = json.get<double>();
    // Checked while still a double, because converting a value outside float's range is undefined.
    // 1e39 is dropped here.
    if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
      return static_cast<float>(number);
    }
  } else if (json.is_string()) {
    return json.get<std::string>();
  }
  return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

// Fills values_ directly instead of through put(), so a freshly loaded store has no unsaved
// changes, even when entries were dropped. Each early return leaves the store empty.
void PreferenceStore::load() {
  std::error_code error;
  // Looks at the name itself and not at a link's target, so a dangling link is not mistaken for a
  // first start.
  const auto status = std::filesystem::symlink_status(file_, error);
  if (!std::filesystem::exists(status)) return;  // first start

  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  // On an error file_size returns the largest possible number, so the error must be tested first
  // or the log would give the wrong reason. The read below then decides.
  if (!error && size > maxFileBytes) {
    setAsideUnusableFile("larger than the limit of " + std::to_string(maxFileBytes) + " bytes");
    return;
  }
  const std::optional<std::string> text = readWholeFile(file_, maxFileBytes);
  if (!text) {
    setAsideUnusableFile("unreadable");
    return;
  }
  // With exceptions off, a syntax error gives a discarded value, which keeps the promise that the
  // store never throws.
  const Json document = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    setAsideUnusableFile("not valid JSON");
    return;
  }
  if (!document.is_object()) {
    setAsideUnusableFile("not a JSON object");
    return;
  }

  int dropped = 0;
  std::string firstDropped;
  for (const auto& [key, json] : document.items()) {
    if (std::optional<Value> value = valueFromJson(json)) {
      values_.emplace(key, std::move(*value));
    } else if (dropped++ == 0) {
      firstDropped = key;
    }
  }
  if (dropped > 0) {
    logWarning(logPath(file_), ": dropped ", dropped,
               " entries that are no int, float or string, the first being \"", firstDropped, "\"");
  }
}

void PreferenceStore::setAsideUnusableFile(std::string_view reason) {
  const std::filesystem::path aside = freeAsideName(file_);
  std::error_code error;
  // The new name only adds a suffix to the old path, so the rename stays within one directory.
  if (!aside.empty()) std::filesystem::rename(file_, aside, error);
  // Both tests are needed: without a free name no rename is tried and error stays clear.
  if (aside.empty() || error) {
    logError(logPath(file_), " is ", reason,
             "; starting from defaults, and it could not be kept aside, so the next save "
             "replaces it");
    return;
  }
  logError(logPath(file_), " is ", reason, "; starting from defaults, the file is kept as ",
           logPath(aside));
}

// The map's std::less<> allows the lookup without building a std::string. The pointer holds until
// that entry is erased.
const PreferenceStore::Value* PreferenceStore::find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
  const Value* value = find(key);
  // get_if gives null for another type, so an int 3 read through getFloat() yields the default and
  // is not converted.
  const int* stored = value ? std::get_if<int>(value) : nullptr;
  return stored ? *stored : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
  const Value* value = find(key);
  const float* stored = value ? std::get_if<float>(value) : nullptr;
  return stored ? *stored : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = find(key);
  const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
  return stored ? *stored : std::string(defaultValue);
}

// All setters end here. Only a real change marks the store unsaved. Values of different types
// compare unequal, so int 1 over float 1 counts as a change.
void PreferenceStore::put(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (entry->second != value) {
    entry->second = std::move(value);
  } else {
    return;
  }
  unsavedChanges_ = true;
}

void PreferenceStore::setInt(std::string_view key, int value) { put(key, value); }

void PreferenceStore::setFloat(std::string_view key, float value) {
  // JSON has no such numbers: the library would write null, which load() drops.
  if (!std::isfinite(value)) {
    logWarning("preference \"", key, "\" not set: ", value, " cannot be stored");
    return;
  }
  put(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  put(key, std::string(value));
}

// True for a value of any type, so a getter may still return its default for a key that exists.
bool PreferenceStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void PreferenceStore::deleteKey(std::string_view key) {
  const auto entry = values_.find(key);
  // Deleting a missing key changes nothing and must not mark the store unsaved.
  if (entry == values_.end()) return;
  values_.erase(entry);
  unsavedChanges_ = true;
}

void PreferenceStore::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  unsavedChanges_ = true;
}

bool PreferenceStore::save() {
  // Starts as an object so that an empty store is written as {} and not as null, which load()
  // would refuse.
  Json document = Json::object();
  for (const auto& entry : values_) {
    // A float of 3 is written as 3.0, so load() reads it back as a float and not as an int.
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  // The default error handler throws on bytes that are not UTF-8; replace keeps the save going.
  const std::string text =
      document.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + "\n";
  // The unsaved mark is cleared only after a successful write, so a failed save can be repeated.
  if (!writeFileAtomically(file_, text)) return false;
  unsavedChanges_ = false;
  return true;
}

}  // namespace eng
