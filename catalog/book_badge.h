// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture book's previous opening and the "new" badge on the book buttons, in the
// preference store.

#include "catalog/picture_date.h"

class BookBadge {
 public:
  /// 1 January 2019, 00:00:00: before every picture, so all are new at the first opening.
  static constexpr const char* kNeverOpened = "190101000000";
  /// Stored values of the badge.
  static constexpr int kPictureSaved = 0;
  static constexpr int kOpened = -1;

  /// Stores now as the book's last opening, saved at once.
  static void markOpened();
  /// The book's last opening; 1 January 2019 when none (or an unreadable one) is stored.
  static PictureDate lastOpened();
  /// True when a picture has been saved since the book was last opened.
  static bool showsNew();
  /// true: a picture was saved; false: the book was opened. Saved at once.
  static void setStatus(bool pictureSaved);
};
