// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persistent object that carries the fade, the sound player and the music source through
// every scene, and the start of each scene's music on it.

namespace eng {
class Node;
}
class AudioSourceNode;
class SoundPlayer;

class SceneSound {
 public:
  /// Name and template of the persistent object.
  static constexpr const char* kObjectName = "FadeManager";
  static constexpr const char* kTemplate = "frame/FadeManager";

  /// Finds (or creates) the persistent object, hands out its sound player and music source,
  /// and starts the music of `musicNo` unless it already plays, is switched off or the
  /// number's stop flag is set. Returns the object, or null when it cannot be made.
  static eng::Node* attach(SoundPlayer*& player, AudioSourceNode*& music, int musicNo);
};
