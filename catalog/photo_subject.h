// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One photographed object: its catalog kind and names, as a shot, a caption and a picture
// file name know it.

#include <string>

struct PhotoSubject {
  int no = 0;
  int no2 = 0;
  /// Length of `name` in UTF-16 code units.
  int charCount = 0;
  /// Plain name (Japanese) or the English name.
  std::string name;
  /// Name with reading aids (Japanese) or the English name; captions show this one.
  std::string name2;
  /// Distance from the parent's origin; orders the subjects of a shot.
  float length = 0;
};
