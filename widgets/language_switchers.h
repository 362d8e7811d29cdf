// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language switchers: the scene data is authored in Japanese, and each of these carries the
// English variant of its element, applied once when the element starts on a device that is
// not set to Japanese.

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

/// Shows the element for one language only.
class ShowForLanguage : public eng::Component {
 public:
  bool dispJp = true;
  bool dispEng = true;
  static void describe(eng::Schema<ShowForLanguage>& s);
  void start() override;
};

/// Swaps the image's sprite, and (unless `dontChangeSize`) sizes it to the new sprite.
class ImageForLanguage : public eng::Component {
 public:
  std::shared_ptr<eng::Sprite> spEng;
  bool dontChangeSize = false;
  static void describe(eng::Schema<ImageForLanguage>& s);
  void start() override;
};

/// Moves the element, or with `isStretch` sets its insets from the parent's edges
/// (left-top and right-bottom).
class LayoutForLanguage : public eng::Component {
 public:
  bool isStretch = false;
  eng::Vec2 stretchRectLT;
  eng::Vec2 stretchRectRB;
  eng::Vec2 posXY;
  static void describe(eng::Schema<LayoutForLanguage>& s);
  void start() override;
};

/// Replaces the text.
class TextForLanguage : public eng::Component {
 public:
  std::string engText;
  static void describe(eng::Schema<TextForLanguage>& s);
  void start() override;
};
