// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/play_record.h"

#include "base/preference_keys.h"
#include "base/prefs.h"

// Keeps the first-play flag and the serial number in the preferences, where asking changes nothing
// and each change is saved at once.
bool PlayRecord::isFirstPlay() { return Prefs::getInt(PrefKeys::kFirstPlay, 0) == 0; }
void PlayRecord::setFirstPlay() { Prefs::setInt(PrefKeys::kFirstPlay, 1); }

int PlayRecord::nextSerialNumber() {
  // On a fresh store this returns 1 and leaves 2 for the next call.
  const int current = serialNumber();
  Prefs::setInt(PrefKeys::kSerialNumber, current + 1);
  return current;
}

int PlayRecord::serialNumber() { return Prefs::getInt(PrefKeys::kSerialNumber, 1); }
