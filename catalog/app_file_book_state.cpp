// SPDX-License-Identifier: GPL-3.0-or-later
// The picture book's last opening and the game's new-picture badge, in the preference store.
#include "app/android_info.h"
#include "catalog/app_file.h"

void AppFile::setDicOpenDate() {
  AndroidInfo::setPPstring(kKeyDicOpenDate, PictureDate::now().format());
}

PictureDate AppFile::getDicOpenDate() {
  const std::string stored = AndroidInfo::getPPstring(kKeyDicOpenDate, kDicOpenDateDefault);
  if (const auto date = PictureDate::parse(stored)) return *date;
  return *PictureDate::parse(kDicOpenDateDefault);
}

bool AppFile::isDicNewDisp() {
  return AndroidInfo::getPPint(kKeyDicOpenFlag, kDicOpened) != kDicOpened;
}

void AppFile::setDicNewDisp_Status(bool picsohtTrue_dicopenFalse) {
  AndroidInfo::setPPint(kKeyDicOpenFlag, picsohtTrue_dicopenFalse ? kDicPictureSaved : kDicOpened);
}
