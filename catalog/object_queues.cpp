// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/object_queues.h"

#include <array>

#include "base/preference_keys.h"
#include "base/prefs.h"
#include "catalog/catalog.h"

namespace {

// Keeps two hand-overs in the preference store: one pending request, and a short queue of first
// objects. Reading consumes them, as a successful take clears the request's flag or marks the
// queue slot used up. A slot that was never written reads the same as a used-up one.
constexpr int kUsedUp = -1;

// What a new player meets first, as tally keys: 16/0, 36, 15/0, 24/0 and 15/5.
constexpr std::array<int, PrefKeys::kFirstObjects.size()> kFirstObjectsOfANewPlayer = {1600, 3600, 1500, 2400,
                                                                            1505};

}  // namespace

void ResearchRequest::set(int no, int no2) {
  // A new request overwrites one not yet taken.
  Prefs::setIntUnsaved(PrefKeys::kResearchPending, 1);
  Prefs::setIntUnsaved(PrefKeys::kResearchNumber, no);
  Prefs::setIntUnsaved(PrefKeys::kResearchVariant, no2);
  Prefs::save();
}

bool ResearchRequest::take(int& no, int& no2) {
  if (Prefs::getInt(PrefKeys::kResearchPending, 0) != 1) {
    no = no2 = -1;
    return false;
  }
  no = Prefs::getInt(PrefKeys::kResearchNumber, 0);
  no2 = Prefs::getInt(PrefKeys::kResearchVariant, 0);
  // Only the flag is cleared; the two numbers stay stored but are not read until set raises it
  // again.
  Prefs::setInt(PrefKeys::kResearchPending, 0);
  return true;
}

void FirstObjects::queueOnce() {
  if (Prefs::getInt(PrefKeys::kFirstObjectsQueued, 0) != 0) return;
  // This flag stays set after the slots are used up, so a later call cannot refill them.
  Prefs::setInt(PrefKeys::kFirstObjectsQueued, 1);
  for (std::size_t i = 0; i < PrefKeys::kFirstObjects.size(); ++i) {
    Prefs::setInt(PrefKeys::kFirstObjects[i], kFirstObjectsOfANewPlayer[i]);
  }
}

bool FirstObjects::takeNext(int& no, int& no2) {
  no = no2 = -1;
  for (const char* key : PrefKeys::kFirstObjects) {
    const int v = Prefs::getInt(key, kUsedUp);
    if (v == kUsedUp) continue;
    // The key 1505 splits into no = 15 and no2 = 5.
    no = v / Catalog::kTallyKeyBase;
    no2 = v % Catalog::kTallyKeyBase;
    Prefs::setInt(key, kUsedUp);
    return true;
  }
  return false;
}
