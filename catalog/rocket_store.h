// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The child's rocket choice in the preference store: a ready-made rocket or the custom one,
// and the custom rocket's body, wing and skirt.

class RocketStore {
 public:
  /// Stored rocket types: the two ready-made rockets and the custom one (2 is read as custom).
  static constexpr int kFirstType = 0;
  static constexpr int kCustomType = 99;
  static constexpr int kCustomPlace = 2;

  /// Writes the rocket type and saves at once.
  static void setType(int type);
  /// The stored rocket type; 0 (the first ready-made rocket) on a fresh installation.
  static int type();
  /// Writes the custom rocket's body, wing and skirt numbers (0-based) with a single save.
  static void setParts(int body, int wing, int skirt);
  static void parts(int& body, int& wing, int& skirt);
  /// True for the custom rocket: 99, and 2 (its place on the choice carousel).
  static bool isCustom(int type) { return type == kCustomPlace || type == kCustomType; }
  /// Carousel place to stored type: 2 becomes 99, anything else stays.
  static int typeOfPlace(int place) { return place == kCustomPlace ? kCustomType : place; }
};
