// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/share_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/language.h"
#include "engine/scene/node.h"
#include "services/link_settings.h"
#include "services/share_links.h"

// Decides which share buttons are visible and where they stand. On awake, showReadyButtons() pairs
// each button with a condition from the link settings and the language, switches it on or off, and
// then places the visible ones in a centred grid.
void ShareWindow::describe(eng::Schema<ShareWindow>& s) {
  s.field("copyButton", &ShareWindow::copyButton)
      .field("lineSendButton", &ShareWindow::lineSendButton)
      .field("lineFriendButton", &ShareWindow::lineFriendButton)
      .field("twitterButton", &ShareWindow::twitterButton)
      .field("facebookButton", &ShareWindow::facebookButton)
      .field("instagramButton", &ShareWindow::instagramButton)
      .field("cell", &ShareWindow::cell)
      .field("gridCentre", &ShareWindow::gridCentre);
}
PLOMET_COMPONENT(ShareWindow);

void ShareWindow::awake() { showReadyButtons(); }

void ShareWindow::showReadyButtons() {
  const LinkSettings& links = LinkSettings::current();
  const std::pair<eng::Node*, bool> buttons[] = {
      {copyButton, true},
      {lineSendButton, ShareLinks::canRecommendOnLine()},
      {lineFriendButton, Language::record().japaneseShops && !links.lineFriend.empty()},
      {twitterButton, !links.twitter.empty()},
      {facebookButton, !links.facebook.empty()},
      {instagramButton, !links.instagram.empty()},
  };
  std::vector<eng::Node*> shown;
  for (const auto& [button, ready] : buttons) {
    // A button the scene left out is skipped and takes no cell.
    if (!button) continue;
    button->setActive(ready);
    if (ready) shown.push_back(button);
  }
  const int count = static_cast<int>(shown.size());
  // Rounds up: 5 buttons give (5 + 2) / 3 = 2 rows, and none give 0, so the loop below does not
  // run.
  const int rows = (count + kColumns - 1) / kColumns;
  for (int k = 0; k < count; ++k) {
    const int row = k / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    // Centres each row by its own length. With 5 buttons and a cell 200 wide, the second row holds
    // 2, at x = -100 and 100.
    const float x = (static_cast<float>(k % kColumns) - (inRow - 1) / 2.0f) * cell.x;
    const float y = ((rows - 1) / 2.0f - static_cast<float>(row)) * cell.y;
    shown[k]->setAnchoredPosition(gridCentre + eng::Vec2{x, y});
  }
}
