// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Switching scenes. Where the player came from is kept in the preferences, so the loading
// scene and the book's way back know where to go; most switches fade to white through the
// persistent fade. Each switch returns whether it was taken (a fading one is refused while a
// fade runs out, see SceneFade, and then records nothing), which the caller keeps to freeze
// itself until the next scene takes over; a controller that has frozen asks for no further
// switch.

#include <string>

class SceneFlow {
 public:
  /// The previous scene (the title when none is stored).
  static std::string previousScene();
  /// Stores the previous scene and saves at once.
  static void setPreviousScene(const std::string& scene);
  /// Remembers the active scene and fades to `scene`.
  static bool fadeTo(const std::string& scene);
  /// Fades to the stored previous scene (`fallback` when it names no scene to continue to)
  /// and stores that target.
  static bool fadeToPrevious(const std::string& fallback);
  /// Remembers the active scene and loads `scene` at once.
  static bool loadNow(const std::string& scene);
  /// Loads `scene` at once, remembering nothing.
  static bool loadNowUnremembered(const std::string& scene);
  /// Stores `target` as the scene to continue to and fades to the loading scene `loading`.
  static bool fadeThroughLoading(const std::string& target, const std::string& loading);
};
