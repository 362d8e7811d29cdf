// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/line_controller.h"

#include "engine/scene/node.h"
#include "services/line_platform_utility.h"
#include "services/link_settings.h"

void LineController::describe(eng::Schema<LineController>& s) {
  s.field("btnLineSend", &LineController::btnLineSend)
      .field("btnLineFriend", &LineController::btnLineFriend)
      .field("btnTwitter", &LineController::btnTwitter)
      .field("btnFacebook", &LineController::btnFacebook)
      .field("btnInstagram", &LineController::btnInstagram);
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
  auto show = [](eng::Node* n, bool on) {
    if (n) n->setActive(on);
  };
  show(btnLineSend, isLineReady());
  show(btnLineFriend, LinePlatformUtility::isJP() && !links.lineFriend.empty());
  show(btnTwitter, !links.twitter.empty());
  show(btnFacebook, !links.facebook.empty());
  show(btnInstagram, !links.instagram.empty());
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
