// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launch countdown: after a short wait, big digits 3, 2, 1 each with its spoken sound and
// a bar of tenths running down beneath, then the go picture with its sound.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace eng {
class Image;
}
struct ScreenInfo;

class Countdown : public eng::Component {
 public:
  static constexpr int kIdle = 0, kWaiting = 1, kCounting = 10, kGo = 20, kEnd = 99;
  /// Seconds the count itself lasts.
  static constexpr float kCountSeconds = 3;

  // --- scene data ---
  float waitBeforeStart = 0.5f;
  /// The picture that shows the digits and then the go sprite.
  eng::Image* picture = nullptr;
  /// What is shown and hidden as the countdown: the digit and the bar.
  eng::Node* display = nullptr;
  /// The digits in the order 1, 2, 3.
  std::vector<std::shared_ptr<eng::Sprite>> digitSprites;
  std::shared_ptr<eng::Sprite> goSprite;
  /// Bar segments: segment i shows while i + 1 tenths of the current second are left.
  std::vector<eng::Node*> tenthsBar;
  /// Seconds the go picture stays before the countdown has ended.
  float goShowTime = 0.6f;
  /// [0] go, [1], [2], [3] the spoken digits.
  std::vector<std::shared_ptr<const eng::AudioClip>> countSounds;

  // --- runtime ---
  ScreenInfo* scrInfo = nullptr;
  int status = kIdle;
  /// Seconds left of the wait or the count; the go picture's progress 0..1.
  float timer = 0;
  /// The sound to play next (an index of countSounds) and the time left at which it plays.
  int nextSound = 0;
  float nextSoundAt = 0;

  static void describe(eng::Schema<Countdown>& s);
  void update() override;

  void Init(ScreenInfo& screen);
  /// Shows the countdown and starts the wait before the count.
  void startCount();
  void hide();
  bool isEnd() const { return status == kEnd; }

  /// Shows the digit and the bar for `t` seconds left; a first display shows the last digit
  /// with the whole bar.
  void showNumbers(float t, bool first);

 private:
  void playSound(int n);
};
