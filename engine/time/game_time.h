// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frame time, running time and real time, advanced once per frame by the frame loop.

namespace eng {

struct GameTime {
  /// Longest frame the game ever sees, so a stall does not make things jump across the screen.
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
  static constexpr int kTargetFrameRate = 60;

  float deltaTime = 0;          // game seconds of this frame (scaled, capped)
  float unscaledDeltaTime = 0;  // real seconds of this frame (capped)
  double time = 0;              // game seconds since start
  double realTime = 0;          // real seconds since start
  float timeScale = 1;
  int frameCount = 0;

  /// Advances by one frame that took `realSeconds`.
  void advance(double realSeconds) {
    float capped = realSeconds > kMaxDeltaTime ? kMaxDeltaTime : static_cast<float>(realSeconds);
    unscaledDeltaTime = capped;
    deltaTime = capped * timeScale;
    time += deltaTime;
    realTime += realSeconds;
    ++frameCount;
  }

  /// Time that passed while the frame loop rested (nothing moved, so no frame ran): timers and
  /// routines count it, but it is no part of the next frame, so nothing jumps by it.
  void rest(double realSeconds) {
    time += realSeconds * timeScale;
    realTime += realSeconds;
  }
};

}  // namespace eng
