// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/credits_text.h"

#include "base/language.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

// Joins translated headings with their untranslated notices and writes the result once, at awake,
// into the Text on the same node.
void CreditsText::describe(eng::Schema<CreditsText>& s) {
  s.field("headings", &CreditsText::headings).field("notices", &CreditsText::notices);
}
PLOMET_COMPONENT(CreditsText);

void CreditsText::awake() {
  if (auto* text = node()->getComponent<eng::Text>()) text->setText(compose());
  else eng::logWarning("CreditsText on ", node()->path(), " has no Text");
}

std::string CreditsText::compose() const {
  std::string out;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    if (i > 0) out += "\n\n";
    out += Language::translate("credits", headings[i]);
    // Paired by index: with three headings and one notice, the last two headings stand alone;
    // notices beyond the headings are dropped.
    if (i < notices.size() && !notices[i].empty()) out += "\n" + notices[i];
  }
  return out;
}
