// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ugui_adjusters.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Switches a node's text or image to its English form at start. isJA has to be set before that,
// because it defaults to true and then start returns without touching anything. Each adjuster
// works on the text or image component of its own node, and values left at their defaults change
// nothing.
void UguiTextAdjuster::describe(eng::Schema<UguiTextAdjuster>& s) {
  s.field("englishFontSize", &UguiTextAdjuster::englishFontSize)
      .field("englishText", &UguiTextAdjuster::englishText)
      .field("isJA", &UguiTextAdjuster::isJA);
}
PLOMET_COMPONENT(UguiTextAdjuster);

void UguiTextAdjuster::start() {
  if (isJA) return;
  auto* text = node()->getComponent<eng::Text>();
  if (!text) return;
  if (englishFontSize > 0) text->fontSize = englishFontSize;
  if (!englishText.empty()) text->setText(englishText);
}

void UguiImageAdjuster::describe(eng::Schema<UguiImageAdjuster>& s) {
  s.field("spriteForEnglish", &UguiImageAdjuster::spriteForEnglish)
      .field("showOnlyJa", &UguiImageAdjuster::showOnlyJa)
      .field("showOnlyEn", &UguiImageAdjuster::showOnlyEn)
      .field("dontChangeSize", &UguiImageAdjuster::dontChangeSize)
      .field("engOffset", &UguiImageAdjuster::engOffset)
      .field("isJA", &UguiImageAdjuster::isJA);
}
PLOMET_COMPONENT(UguiImageAdjuster);

void UguiImageAdjuster::start() {
  if (isJA) return;
  auto* image = node()->getComponent<eng::Image>();
  // Without an image only these steps are skipped; the offset below still moves the node.
  if (image) {
    if (showOnlyJa) image->setEnabled(false);
    // Applied last, so this flag wins when both are set.
    if (showOnlyEn) image->setEnabled(true);
    if (spriteForEnglish) {
      image->sprite = spriteForEnglish;
      if (!dontChangeSize) image->setNativeSize();
    }
  }
  // Compares the squared length, so offsets shorter than 0.00001 count as none. The offset is
  // added to the current position, so running start twice would move the node twice.
  if (engOffset.x * engOffset.x + engOffset.y * engOffset.y >= 1e-10f) {
    node()->setAnchoredPosition(node()->anchoredPosition() + engOffset);
  }
}
