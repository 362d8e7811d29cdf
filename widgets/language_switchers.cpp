// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/language_switchers.h"

#include "base/language.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Applies each element's language variant in start, so a later language change has no effect on
// elements already started. ShowForLanguage acts for both cases, while the other three return at
// once for Japanese and leave the element as authored.
void ShowForLanguage::describe(eng::Schema<ShowForLanguage>& s) {
  s.field("showInJapanese", &ShowForLanguage::showInJapanese)
      .field("showInEnglish", &ShowForLanguage::showInEnglish);
}
PLOMET_COMPONENT(ShowForLanguage);

void ShowForLanguage::start() {
  // Any language other than Japanese follows showInEnglish.
  node()->setActive(Language::isJapanese() ? showInJapanese : showInEnglish);
}

void ImageForLanguage::describe(eng::Schema<ImageForLanguage>& s) {
  s.field("englishSprite", &ImageForLanguage::englishSprite)
      .field("keepSize", &ImageForLanguage::keepSize);
}
PLOMET_COMPONENT(ImageForLanguage);

void ImageForLanguage::start() {
  if (Language::isJapanese()) return;
  auto* image = node()->getComponent<eng::Image>();
  // Without either of the two the authored picture stays, and the log names the node so that the
  // scene data can be found.
  if (!image || !englishSprite) {
    eng::logWarning("ImageForLanguage on ", node()->path(), " needs an Image and an englishSprite");
    return;
  }
  image->sprite = englishSprite;
  // This must follow the swap, since the size is to come from the new sprite.
  if (!keepSize) image->setNativeSize();
}

void LayoutForLanguage::describe(eng::Schema<LayoutForLanguage>& s) {
  s.field("stretch", &LayoutForLanguage::stretch)
      .field("insetLeftTop", &LayoutForLanguage::insetLeftTop)
      .field("insetRightBottom", &LayoutForLanguage::insetRightBottom)
      .field("position", &LayoutForLanguage::position);
}
PLOMET_COMPONENT(LayoutForLanguage);

void LayoutForLanguage::start() {
  if (Language::isJapanese()) return;
  eng::Node* rect = node();
  if (stretch) {
    // Insets count inwards from each edge, so the right and top values change sign as offsets:
    // left-top (10, 20) and right-bottom (30, 40) give a minimum of (10, 40) and a maximum of
    // (-30, -20).
    rect->setOffsetMin({insetLeftTop.x, insetRightBottom.y});
    rect->setOffsetMax({-insetRightBottom.x, -insetLeftTop.y});
  } else {
    rect->setAnchoredPosition(position);
  }
}

void TextForLanguage::describe(eng::Schema<TextForLanguage>& s) {
  s.field("englishText", &TextForLanguage::englishText);
}
PLOMET_COMPONENT(TextForLanguage);

void TextForLanguage::start() {
  if (Language::isJapanese()) return;
  if (auto* text = node()->getComponent<eng::Text>()) text->setText(englishText);
  else eng::logWarning("TextForLanguage on ", node()->path(), " has no Text");
}
