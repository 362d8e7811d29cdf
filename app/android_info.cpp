// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/android_info.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"

namespace {

// The store of the running game; null (with a log line) outside a run.
eng::PreferenceStore* store() {
  eng::Runtime* rt = eng::Runtime::current();
  // A runtime can exist without a preference store, so both are checked and either gap ends in the
  // log line and null.
  if (rt && rt->preferences) return rt->preferences;
  eng::logError("preferences used without a preference store");
  return nullptr;
}

}  // namespace

bool AndroidInfo::isJapanLang() {
  eng::Runtime* rt = eng::Runtime::current();
  // The exact code "ja" is needed: a value such as "ja-JP" gives false, and so does a missing
  // runtime or platform.
  return rt && rt->platform && rt->platform->language == "ja";
}

int AndroidInfo::getPPint(std::string_view s, int def) {
  eng::PreferenceStore* p = store();
  // The default serves twice: the store gets it for the read, and it is the answer itself when
  // there is no store.
  return p ? p->getInt(s, def) : def;
}

float AndroidInfo::getPPfloat(std::string_view s, float def) {
  eng::PreferenceStore* p = store();
  return p ? p->getFloat(s, def) : def;
}

std::string AndroidInfo::getPPstring(std::string_view s, std::string_view def) {
  eng::PreferenceStore* p = store();
  // The result owns its text, so the default is copied out of the caller's view.
  return p ? p->getString(s, def) : std::string(def);
}

void AndroidInfo::setPPint(std::string_view s, int v) {
  // Each plain setter writes and then saves; to change several keys with one save, use the NoSave
  // setters and call setPPsave once.
  setPPintNoSave(s, v);
  setPPsave();
}

void AndroidInfo::setPPfloat(std::string_view s, float v) {
  setPPfloatNoSave(s, v);
  setPPsave();
}

void AndroidInfo::setPPstring(std::string_view s, std::string_view v) {
  setPPstringNoSave(s, v);
  setPPsave();
}

void AndroidInfo::setPPintNoSave(std::string_view s, int v) {
  // Without a store the value is dropped, and store() has already logged it.
  if (eng::PreferenceStore* p = store()) p->setInt(s, v);
}

void AndroidInfo::setPPfloatNoSave(std::string_view s, float v) {
  if (eng::PreferenceStore* p = store()) p->setFloat(s, v);
}

void AndroidInfo::setPPstringNoSave(std::string_view s, std::string_view v) {
  if (eng::PreferenceStore* p = store()) p->setString(s, v);
}

void AndroidInfo::setPPsave() {
  if (eng::PreferenceStore* p = store()) p->save();
}

// An absent key reads as kSwitchOn, so sound is on until something is stored.
int AndroidInfo::getSe() { return getPPint(kKeySe, kSwitchOn); }
void AndroidInfo::setSe(int v) { setPPint(kKeySe, v); }
int AndroidInfo::getBgm() { return getPPint(kKeyBgm, kSwitchOn); }
void AndroidInfo::setBgm(int v) { setPPint(kKeyBgm, v); }

// An absent key reads as 0 and so counts as the first play, until setFirstPlay stores 1.
bool AndroidInfo::isFirstPlay() { return getPPint(kKeyFirstPlay, 0) == 0; }
void AndroidInfo::setFirstPlay() { setPPint(kKeyFirstPlay, 1); }

int AndroidInfo::getAppUniqueNo() {
  const int current = getAppUniqueNo_NoCount();
  // The next number is stored before this one is handed out: a fresh store returns 1 and keeps 2,
  // and the following call returns 2 and keeps 3.
  setPPint(kKeyAppUniqueNo, current + 1);
  return current;
}

int AndroidInfo::getAppUniqueNo_NoCount() { return getPPint(kKeyAppUniqueNo, 1); }
