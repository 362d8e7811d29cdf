// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An integer 2-vector. Lists of object kinds carry x = object number, y = variant.

struct Vector2Int {
  int x = 0;
  int y = 0;
  friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};
