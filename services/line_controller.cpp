// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/line_controller.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "services/line_platform_utility.h"
#include "services/link_settings.h"

// Decides which share and follow buttons can be used, closes the gaps between them and passes
// their taps on. The fields and messages are registered by name, so those strings have to match
// the names used by whatever looks them up. On awake, showReadyButtons reads LinkSettings once, so
// the addresses must be applied before then. ActionOpen and ActionClose only switch the node and
// do not work the layout out again.
void LineController::describe(eng::Schema<LineController>& s) {
  s.field("btnCopy", &LineController::btnCopy)
      .field("btnLineSend", &LineController::btnLineSend)
      .field("btnLineFriend", &LineController::btnLineFriend)
      .field("btnTwitter", &LineController::btnTwitter)
      .field("btnFacebook", &LineController::btnFacebook)
      .field("btnInstagram", &LineController::btnInstagram)
      .field("cell", &LineController::cell)
      .field("gridCentre", &LineController::gridCentre);
  s.message("ActionOpen", &LineController::ActionOpen)
      .message("ActionClose", &LineController::ActionClose)
      .message("ActionLineSend", &LineController::ActionLineSend)
      .message("ActionCopySentence", &LineController::ActionCopySentence)
      .message("ActionLineAddFriend", &LineController::ActionLineAddFriend)
      .message("ActionTwitterFollow", &LineController::ActionTwitterFollow)
      .message("ActionFaceBookFollow", &LineController::ActionFaceBookFollow)
      .message("ActionInstagramFollow", &LineController::ActionInstagramFollow);
}
PLOMET_COMPONENT(LineController);

void LineController::awake() { showReadyButtons(); }

void LineController::showReadyButtons() {
  const LinkSettings& links = LinkSettings::current();
  // Table order is also screen order: ready buttons fill the grid from the first row in this
  // sequence.
  const std::pair<eng::Node*, bool> buttons[] = {
      {btnCopy, true},
      {btnLineSend, isLineReady()},
      {btnLineFriend, LinePlatformUtility::isJP() && !links.lineFriend.empty()},
      {btnTwitter, !links.twitter.empty()},
      {btnFacebook, !links.facebook.empty()},
      {btnInstagram, !links.instagram.empty()},
  };
  std::vector<eng::Node*> shown;
  for (const auto& [button, ready] : buttons) {
    // A button the scene does not wire up is skipped and takes no cell.
    if (!button) continue;
    button->setActive(ready);
    if (ready) shown.push_back(button);
  }
  const int count = static_cast<int>(shown.size());
  // Rounds up: five buttons give (5 + 2) / 3 = 2 rows, and none give 0, so the loop below does not
  // run.
  const int rows = (count + kColumns - 1) / kColumns;
  for (int k = 0; k < count; ++k) {
    const int row = k / kColumns;
    // The last row may be short; centring each row on its own count keeps it in the middle. With
    // five buttons and a cell of 200 by 220, row 1 holds two, at x -100 and 100, and the rows sit
    // at y 110 and -110.
    const int inRow = std::min(kColumns, count - row * kColumns);
    const float x = (static_cast<float>(k % kColumns) - (inRow - 1) / 2.0f) * cell.x;
    const float y = ((rows - 1) / 2.0f - static_cast<float>(row)) * cell.y;
    shown[k]->setAnchoredPosition(gridCentre + eng::Vec2{x, y});
  }
}

bool LineController::isLineReady() const { return LinePlatformUtility::isLineReady(); }
void LineController::ActionOpen() { node()->setActive(true); }
void LineController::ActionClose() { node()->setActive(false); }
void LineController::ActionLineSend() { LinePlatformUtility::KickLineSend(); }
void LineController::ActionCopySentence() { LinePlatformUtility::KickCopySentence(); }
void LineController::ActionLineAddFriend() { LinePlatformUtility::KickLineAddFriend(); }
void LineController::ActionTwitterFollow() { LinePlatformUtility::KickTwitterFollow(); }
void LineController::ActionFaceBookFollow() { LinePlatformUtility::KickFaceBookFollow(); }
void LineController::ActionInstagramFollow() { LinePlatformUtility::KickInstagramFollow(); }
