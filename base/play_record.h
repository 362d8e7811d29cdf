// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two small facts about this installation: whether a game has been played yet, and a serial
// number that counts on by one each time it is taken.

class PlayRecord {
 public:
  static bool isFirstPlay();
  static void setFirstPlay();
  /// The current serial number (1 on a fresh store); the stored one counts on and is saved.
  static int nextSerialNumber();
  /// The current serial number, unchanged.
  static int serialNumber();
};
