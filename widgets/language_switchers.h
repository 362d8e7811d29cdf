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
  bool showInJapanese = true;
  bool showInEnglish = true;
  static void describe(eng::Schema<ShowForLanguage>& s);
  void start() override;
};

/// Swaps the image's sprite, and (unless `keepSize`) sizes it to the new sprite.
class ImageForLanguage : public eng::Component {
 public:
  std::shared_ptr<eng::Sprite> englishSprite;
  bool keepSize = false;
  static void describe(eng::Schema<ImageForLanguage>& s);
  void start() override;
};

/// Moves the element, or with `stretch` sets its insets from the parent's edges
/// (left-top and right-bottom).
class LayoutForLanguage : public eng::Component {
 public:
  bool stretch = false;
  eng::Vec2 insetLeftTop;
  eng::Vec2 insetRightBottom;
  eng::Vec2 position;
  static void describe(eng::Schema<LayoutForLanguage>& s);
  void start() override;
};

/// Replaces the text.
class TextForLanguage : public eng::Component {
 public:
  std::string englishText;
  static void describe(eng::Schema<TextForLanguage>& s);
  void start() override;
};
