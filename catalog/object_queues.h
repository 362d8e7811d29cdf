// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two ways the game decides what appears first, both kept in the preference store so they
// last across restarts: the research request from the picture book, and the first objects a
// new player meets.

class ResearchRequest {
 public:
  static void set(int no, int no2);
  /// The pending request, used once; false with no = no2 = -1 when none.
  static bool take(int& no, int& no2);
};

class FirstObjects {
 public:
  /// Writes the queue once per installation.
  static void queueOnce();
  /// Takes the next entry; false with no = no2 = -1 when the queue is used up.
  static bool takeNext(int& no, int& no2);
};
