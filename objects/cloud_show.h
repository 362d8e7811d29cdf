// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three weather clouds share: a fixed place on the screen, a timed show that fades the
// cloud in, waits, plays the weather and fades it out, and the end of the object with the show.
// Touches and the rocket pass them by, though a touch is answered with a soft puff; the world's
// scroll does not move them.

#include <vector>

#include "objects/space_object.h"

namespace eng {
class Image;
}

class CloudShow : public SpaceObject {
 public:
  static constexpr int kAppear = 1;
  static constexpr int kWait = 2;
  /// The first weather step; each family numbers its further steps from here.
  static constexpr int kWeather = 3;
  static constexpr int kOver = 99;
  /// Sound entries: the arrival (one of the first two at random), the weather's start, and the
  /// puff that answers a touch.
  static constexpr int kSoundArrivalA = 0;
  static constexpr int kSoundArrivalB = 1;
  static constexpr int kSoundWeather = 2;
  static constexpr int kSoundTouch = 3;

  /// Seconds of the fade-in, of the wait before the weather, of the fade-out.
  float fadeInTime = 1;
  float waitTime = 1;
  float fadeOutTime = 1;
  eng::Image* cloud = nullptr;

  bool showing = false;
  bool ended = false;
  /// Progress of the current step, 0..1.
  float progress = 0;
  int status = 0;

  template <typename T>
  static void describeCloud(eng::Schema<T>& s) {
    describeBase(s);
    s.field("fadeInTime", &CloudShow::fadeInTime)
        .field("waitTime", &CloudShow::waitTime)
        .field("fadeOutTime", &CloudShow::fadeOutTime)
        .field("cloud", &CloudShow::cloud);
  }

  /// The cloud's own place in body units, before the zoom divisor.
  virtual eng::Vec2 restPlace() const;
  /// The weather node, hidden until the wait is over.
  virtual eng::Node* weatherNode() const = 0;
  /// Runs one frame of a step from kWeather on; dt is the frame time.
  virtual void weatherStep(float dt) = 0;
  /// Images that start dark and fade in with the cloud.
  virtual std::vector<eng::Image*> fadingImages() const { return {cloud}; }

  void setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) override;
  void touch(eng::Collider*) override {}
  void touchPassedThrough(eng::Collider*) override;
  void hitByRocket(eng::Collider*, eng::Vec2, float) override {}
  bool hasEnded() override { return ended; }
  void frameStep() override;
  /// The cloud keeps its screen place.
  eng::Vec2 scrollBy(eng::Vec2 v) override;

 protected:
  /// Advances progress by dt over `duration` seconds; true on the frame the step is done (progress
  /// back to 0).
  bool advance(float dt, float duration);
  /// Fades the cloud out over fadeOutTime; at the end hides it and ends the show.
  void vanishStep(float dt);
  /// Called at the end of the wait, after the weather node is shown.
  virtual void weatherBegins() {}
};

/// A grey level v as a colour: (v, v, v, v), black and clear at 0, white and opaque at 1.
void setGrey(eng::Image* img, float v);
