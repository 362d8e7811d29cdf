// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adjusters of the dialogs' texts and images for English: the owner (a dialog) sets `isJA`
// before they start; in Japanese they change nothing, otherwise they put in the English text,
// sprite, size and offset they carry.

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class UguiTextAdjuster : public eng::Component {
 public:
  /// The game draws every text in one font; English may want another size (0: unchanged).
  int englishFontSize = 0;
  std::string englishText;
  bool isJA = true;

  static void describe(eng::Schema<UguiTextAdjuster>& s);
  void start() override;
};

class UguiImageAdjuster : public eng::Component {
 public:
  std::shared_ptr<eng::Sprite> spriteForEnglish;
  bool showOnlyJa = false;
  bool showOnlyEn = false;
  bool dontChangeSize = false;
  eng::Vec2 engOffset;
  bool isJA = true;

  static void describe(eng::Schema<UguiImageAdjuster>& s);
  void start() override;
};
