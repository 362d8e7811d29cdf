// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/share_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "services/share_links.h"
#include "services/link_settings.h"
#include "base/language.h"

void ShareWindow::describe(eng::Schema<ShareWindow>& s) {
  s.field("btnCopy", &ShareWindow::btnCopy)
      .field("btnLineSend", &ShareWindow::btnLineSend)
      .field("btnLineFriend", &ShareWindow::btnLineFriend)
      .field("btnTwitter", &ShareWindow::btnTwitter)
      .field("btnFacebook", &ShareWindow::btnFacebook)
      .field("btnInstagram", &ShareWindow::btnInstagram)
      .field("cell", &ShareWindow::cell)
      .field("gridCentre", &ShareWindow::gridCentre);
  s.message("ActionOpen", &ShareWindow::ActionOpen)
      .message("ActionClose", &ShareWindow::ActionClose)
      .message("ActionLineSend", &ShareWindow::ActionLineSend)
      .message("ActionCopySentence", &ShareWindow::ActionCopySentence)
      .message("ActionLineAddFriend", &ShareWindow::ActionLineAddFriend)
      .message("ActionTwitterFollow", &ShareWindow::ActionTwitterFollow)
      .message("ActionFaceBookFollow", &ShareWindow::ActionFaceBookFollow)
      .message("ActionInstagramFollow", &ShareWindow::ActionInstagramFollow);
}
PLOMET_COMPONENT(ShareWindow);

void ShareWindow::awake() { showReadyButtons(); }

void ShareWindow::showReadyButtons() {
  const LinkSettings& links = LinkSettings::current();
  const std::pair<eng::Node*, bool> buttons[] = {
      {btnCopy, true},
      {btnLineSend, isLineReady()},
      {btnLineFriend, Language::isJapanese() && !links.lineFriend.empty()},
      {btnTwitter, !links.twitter.empty()},
      {btnFacebook, !links.facebook.empty()},
      {btnInstagram, !links.instagram.empty()},
  };
  std::vector<eng::Node*> shown;
  for (const auto& [button, ready] : buttons) {
    if (!button) continue;
    button->setActive(ready);
    if (ready) shown.push_back(button);
  }
  const int count = static_cast<int>(shown.size());
  const int rows = (count + kColumns - 1) / kColumns;
  for (int k = 0; k < count; ++k) {
    const int row = k / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const float x = (static_cast<float>(k % kColumns) - (inRow - 1) / 2.0f) * cell.x;
    const float y = ((rows - 1) / 2.0f - static_cast<float>(row)) * cell.y;
    shown[k]->setAnchoredPosition(gridCentre + eng::Vec2{x, y});
  }
}

bool ShareWindow::isLineReady() const { return ShareLinks::isLineReady(); }
void ShareWindow::ActionOpen() { node()->setActive(true); }
void ShareWindow::ActionClose() { node()->setActive(false); }
void ShareWindow::ActionLineSend() { ShareLinks::KickLineSend(); }
void ShareWindow::ActionCopySentence() { ShareLinks::KickCopySentence(); }
void ShareWindow::ActionLineAddFriend() { ShareLinks::KickLineAddFriend(); }
void ShareWindow::ActionTwitterFollow() { ShareLinks::KickTwitterFollow(); }
void ShareWindow::ActionFaceBookFollow() { ShareLinks::KickFaceBookFollow(); }
void ShareWindow::ActionInstagramFollow() { ShareLinks::KickInstagramFollow(); }
