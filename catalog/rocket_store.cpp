// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/rocket_store.h"

#include "base/preference_keys.h"
#include "base/prefs.h"

// Keeps the rocket choice as integer preferences; nothing is cached here, so each read asks Prefs
// again, with 0 as the default.
void RocketStore::setType(int type) { Prefs::setInt(PrefKeys::kRocketType, type); }

int RocketStore::type() { return Prefs::getInt(PrefKeys::kRocketType, RocketStore::kFirstType); }

void RocketStore::setParts(int body, int wing, int skirt) {
  // The three writes are left unsaved so that the one save() after them covers the whole set.
  Prefs::setIntUnsaved(PrefKeys::kRocketBody, body);
  Prefs::setIntUnsaved(PrefKeys::kRocketWing, wing);
  Prefs::setIntUnsaved(PrefKeys::kRocketSkirts, skirt);
  Prefs::save();
}

void RocketStore::parts(int& body, int& wing, int& skirt) {
  body = Prefs::getInt(PrefKeys::kRocketBody, 0);
  wing = Prefs::getInt(PrefKeys::kRocketWing, 0);
  skirt = Prefs::getInt(PrefKeys::kRocketSkirts, 0);
}
