// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running game's preference store, read with a default. A set* call saves at once; the
// *Unsaved calls collect several changes for one save().

#include <string>
#include <string_view>

class Prefs {
 public:
  static int getInt(std::string_view key, int fallback);
  static float getFloat(std::string_view key, float fallback);
  static std::string getString(std::string_view key, std::string_view fallback);
  static void setInt(std::string_view key, int value);
  static void setFloat(std::string_view key, float value);
  static void setString(std::string_view key, std::string_view value);
  static void setIntUnsaved(std::string_view key, int value);
  static void setFloatUnsaved(std::string_view key, float value);
  static void setStringUnsaved(std::string_view key, std::string_view value);
  static void save();
};
