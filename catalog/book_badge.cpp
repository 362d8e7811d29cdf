// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/book_badge.h"

#include "base/preference_keys.h"
#include "base/prefs.h"

// Leaves the badge as it is; setStatus(false) is what clears it.
void BookBadge::markOpened() {
  Prefs::setString(PrefKeys::kBookOpened, PictureDate::now().format());
}

PictureDate BookBadge::lastOpened() {
  const std::string stored = Prefs::getString(PrefKeys::kBookOpened, BookBadge::kNeverOpened);
  if (const auto date = PictureDate::parse(stored)) return *date;
  // The result is dereferenced unchecked, so kNeverOpened must stay a text that parse accepts.
  return *PictureDate::parse(BookBadge::kNeverOpened);
}

bool BookBadge::showsNew() {
  // With nothing stored, the default kOpened gives false; a stored 0 differs from -1 and gives
  // true.
  return Prefs::getInt(PrefKeys::kBookBadge, BookBadge::kOpened) != BookBadge::kOpened;
}

void BookBadge::setStatus(bool pictureSaved) {
  Prefs::setInt(PrefKeys::kBookBadge, pictureSaved ? BookBadge::kPictureSaved : BookBadge::kOpened);
}
