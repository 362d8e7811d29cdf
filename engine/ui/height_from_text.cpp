// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/height_from_text.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace eng {

void HeightFromText::describe(Schema<HeightFromText>& s) {
  s.field("text", &HeightFromText::text).field("margin", &HeightFromText::margin);
}
PLOMET_COMPONENT(HeightFromText);

void HeightFromText::fit() {
  if (!text) return;
  const float height = std::ceil(text->linesHeight() + margin);
  const Vec2 size = node()->sizeDelta();
  // Only a real change moves anything, so a settled view stays still.
  if (std::fabs(size.y - height) >= 0.5f) node()->setSizeDelta({size.x, height});
}

}  // namespace eng
