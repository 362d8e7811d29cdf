// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ugui_change_for_lang.h"

#include "app/android_info.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Adapts scene elements to the device language as they start. Each start asks
// AndroidInfo::isJapanLang: the display switch sets the active state for either answer, while the
// image, rect and text switchers return at once on Japanese and leave the authored values alone.
// Nothing here runs after start, so these components do not follow a later language change.
void uguiChangeDisplayForLang::describe(eng::Schema<uguiChangeDisplayForLang>& s) {
  s.field("dispJp", &uguiChangeDisplayForLang::dispJp).field("dispEng", &uguiChangeDisplayForLang::dispEng);
}
PLOMET_COMPONENT(uguiChangeDisplayForLang);

void uguiChangeDisplayForLang::start() {
  node()->setActive(AndroidInfo::isJapanLang() ? dispJp : dispEng);
}

void uguiChangeImageForLang::describe(eng::Schema<uguiChangeImageForLang>& s) {
  s.field("spEng", &uguiChangeImageForLang::spEng).field("dontChangeSize", &uguiChangeImageForLang::dontChangeSize);
}
PLOMET_COMPONENT(uguiChangeImageForLang);

void uguiChangeImageForLang::start() {
  if (AndroidInfo::isJapanLang()) return;
  auto* image = node()->getComponent<eng::Image>();
  // Without an Image or an English sprite the authored picture stays, and the log names the node.
  if (!image || !spEng) {
    eng::logWarning("uguiChangeImageForLang on ", node()->path(), " needs an Image and spEng");
    return;
  }
  image->sprite = spEng;
  // Must come after the sprite is assigned, since the size is to match the new one.
  if (!dontChangeSize) image->setNativeSize();
}

void uguiChangeRectTransSettingForLang::describe(eng::Schema<uguiChangeRectTransSettingForLang>& s) {
  s.field("isStretch", &uguiChangeRectTransSettingForLang::isStretch)
      .field("stretchRectLT", &uguiChangeRectTransSettingForLang::stretchRectLT)
      .field("stretchRectRB", &uguiChangeRectTransSettingForLang::stretchRectRB)
      .field("posXY", &uguiChangeRectTransSettingForLang::posXY);
}
PLOMET_COMPONENT(uguiChangeRectTransSettingForLang);

void uguiChangeRectTransSettingForLang::start() {
  if (AndroidInfo::isJapanLang()) return;
  eng::Node* rect = node();
  if (isStretch) {
    // The offsets run right and up from the anchors, so left and bottom insets go in as they are,
    // while right and top are negated. LT (10, 20) and RB (30, 40) give a min of (10, 40) and a
    // max of (-30, -20). posXY is not used in this case.
    rect->setOffsetMin({stretchRectLT.x, stretchRectRB.y});
    rect->setOffsetMax({-stretchRectRB.x, -stretchRectLT.y});
  } else {
    rect->setAnchoredPosition(posXY);
  }
}

void uguiChangeTextForLang::describe(eng::Schema<uguiChangeTextForLang>& s) {
  s.field("engText", &uguiChangeTextForLang::engText);
}
PLOMET_COMPONENT(uguiChangeTextForLang);

void uguiChangeTextForLang::start() {
  if (AndroidInfo::isJapanLang()) return;
  if (auto* text = node()->getComponent<eng::Text>()) text->setText(engText);
  else eng::logWarning("uguiChangeTextForLang on ", node()->path(), " has no Text");
}
