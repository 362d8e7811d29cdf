// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/prefs.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"

namespace {

// The store of the running game; null (with a log line) outside a run.
eng::PreferenceStore* store() {
  // Looked up at each call, so no pointer to the store of a finished run is kept here.
  eng::Runtime* rt = eng::Runtime::current();
  if (rt && rt->preferences) return rt->preferences;
  eng::logError("preferences used without a preference store");
  return nullptr;
}

}  // namespace

// A read always gives a usable value: without a store, the caller's fallback comes back directly.
int Prefs::getInt(std::string_view key, int fallback) {
  eng::PreferenceStore* p = store();
  return p ? p->getInt(key, fallback) : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) {
  eng::PreferenceStore* p = store();
  return p ? p->getFloat(key, fallback) : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
  eng::PreferenceStore* p = store();
  return p ? p->getString(key, fallback) : std::string(fallback);
}

// Changing and saving each look up the store, so outside a run one call changes nothing and logs
// the error twice.
void Prefs::setInt(std::string_view key, int value) {
  setIntUnsaved(key, value);
  save();
}

void Prefs::setFloat(std::string_view key, float value) {
  setFloatUnsaved(key, value);
  save();
}

void Prefs::setString(std::string_view key, std::string_view value) {
  setStringUnsaved(key, value);
  save();
}

// Outside a run the value is dropped, and the log line from store() is the only sign of it.
void Prefs::setIntUnsaved(std::string_view key, int value) {
  if (eng::PreferenceStore* p = store()) p->setInt(key, value);
}

void Prefs::setFloatUnsaved(std::string_view key, float value) {
  if (eng::PreferenceStore* p = store()) p->setFloat(key, value);
}

void Prefs::setStringUnsaved(std::string_view key, std::string_view value) {
  if (eng::PreferenceStore* p = store()) p->setString(key, value);
}

// Takes no key, as it saves the store and not a single value. A plain set call therefore also
// saves what earlier Unsaved calls left waiting.
void Prefs::save() {
  if (eng::PreferenceStore* p = store()) p->save();
}
