// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tiny components used in several scenes: a steady spinner, timers that switch off or remove
// their node (left-over particle bursts), a trigger that fires once its node is first on screen,
// and a picture loader that waits its turn so a long list of thumbnails loads a few at a time.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Node;
class RawImage;
}

/// Whether any of the node's rect overlaps the screen.
bool isOnScreen(const eng::Node* node);

/// Turns every target about z by a full turn every `secondsPerTurn`.
class Spinner : public eng::Component {
 public:
  std::vector<eng::Node*> targets;
  float secondsPerTurn = 1;
  /// Clockwise (a negative angle) when set.
  bool clockwise = false;

  static void describe(eng::Schema<Spinner>& s);
  void update() override;
};

/// Deactivates its node after `seconds`.
class DeactivateAfter : public eng::Component {
 public:
  float seconds = 1;

  static void describe(eng::Schema<DeactivateAfter>& s);
  void update() override;
};

/// Destroys its node after `seconds`.
class DestroyAfter : public eng::Component {
 public:
  float seconds = 1;

  static void describe(eng::Schema<DestroyAfter>& s);
  void update() override;
};

/// The first frame its node's rect overlaps the screen: sets `seen`, sends `method`
/// to `receiver` (no receiver is no error) and destroys its node.
class FirstSightTrigger : public eng::Component {
 public:
  eng::Node* receiver = nullptr;
  std::string method;
  bool seen = false;

  static void describe(eng::Schema<FirstSightTrigger>& s);
  void update() override;

 private:
  bool onScreen() const;
};

/// Loads a picture file into its node's raw image after a delay, then removes itself.
class DelayedPictureLoad : public eng::Component {
 public:
  static void describe(eng::Schema<DelayedPictureLoad>& s);

  /// Arms the loader: the picture at `file` loads turn × intervalSeconds from now.
  void arm(int turn, std::string file, float intervalSeconds);
  void update() override;

 private:
  std::string file_;
  float delay_ = 0;
  float elapsed_ = 0;
  eng::RawImage* image_ = nullptr;
  bool armed_ = false;
};
