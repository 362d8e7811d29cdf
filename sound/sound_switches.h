// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title's two sound switches, sound effects and music, as stored in the preferences: 0 is
// on and −1 off (the stored values of every earlier version).

#include <memory>

namespace eng {
class AudioClip;
}
class AudioSourceNode;

class SoundSwitches {
 public:
  static constexpr int kOn = 0;
  static constexpr int kOff = -1;

  static int effects();
  static void setEffects(int value);
  static int music();
  static void setMusic(int value);
  static bool isOn(int value) { return value == kOn; }
  /// The toggle of a switch: on becomes off, anything else on.
  static int toggled(int value) { return value == kOn ? kOff : kOn; }
  /// Off silences the music source, on gives it full volume; other values leave it.
  static void applyMusicVolume(AudioSourceNode* music, int value);
  /// Stops the music, gives the source `clip` and starts it when music is on.
  static void changeMusic(AudioSourceNode* music, std::shared_ptr<const eng::AudioClip> clip);
};
