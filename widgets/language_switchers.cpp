// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/language_switchers.h"

#include "base/language.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void ShowForLanguage::describe(eng::Schema<ShowForLanguage>& s) {
  s.field("dispJp", &ShowForLanguage::dispJp).field("dispEng", &ShowForLanguage::dispEng);
}
PLOMET_COMPONENT(ShowForLanguage);

void ShowForLanguage::start() {
  node()->setActive(Language::isJapanese() ? dispJp : dispEng);
}

void ImageForLanguage::describe(eng::Schema<ImageForLanguage>& s) {
  s.field("spEng", &ImageForLanguage::spEng).field("dontChangeSize", &ImageForLanguage::dontChangeSize);
}
PLOMET_COMPONENT(ImageForLanguage);

void ImageForLanguage::start() {
  if (Language::isJapanese()) return;
  auto* image = node()->getComponent<eng::Image>();
  if (!image || !spEng) {
    eng::logWarning("uguiChangeImageForLang on ", node()->path(), " needs an Image and spEng");
    return;
  }
  image->sprite = spEng;
  if (!dontChangeSize) image->setNativeSize();
}

void LayoutForLanguage::describe(eng::Schema<LayoutForLanguage>& s) {
  s.field("isStretch", &LayoutForLanguage::isStretch)
      .field("stretchRectLT", &LayoutForLanguage::stretchRectLT)
      .field("stretchRectRB", &LayoutForLanguage::stretchRectRB)
      .field("posXY", &LayoutForLanguage::posXY);
}
PLOMET_COMPONENT(LayoutForLanguage);

void LayoutForLanguage::start() {
  if (Language::isJapanese()) return;
  eng::Node* rect = node();
  if (isStretch) {
    rect->setOffsetMin({stretchRectLT.x, stretchRectRB.y});
    rect->setOffsetMax({-stretchRectRB.x, -stretchRectLT.y});
  } else {
    rect->setAnchoredPosition(posXY);
  }
}

void TextForLanguage::describe(eng::Schema<TextForLanguage>& s) {
  s.field("engText", &TextForLanguage::engText);
}
PLOMET_COMPONENT(TextForLanguage);

void TextForLanguage::start() {
  if (Language::isJapanese()) return;
  if (auto* text = node()->getComponent<eng::Text>()) text->setText(engText);
  else eng::logWarning("uguiChangeTextForLang on ", node()->path(), " has no Text");
}
