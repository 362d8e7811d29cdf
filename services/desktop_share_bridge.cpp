// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/desktop_share_bridge.h"

#include "base/language.h"
#include "engine/core/log.h"
#include "services/parental_gate.h"

// Looks up an address in LinkSettings::current() at the moment of each call and hands it to
// open(), which passes a non-empty one on to ParentalGate. Copying needs no address, since it only
// picks the sentence by the game's language. The class keeps no state, so a fresh object per call
// works as well as a shared one.
int DesktopShareBridge::isLineReady() const { return LinkSettings::current().lineSend.empty() ? 0 : 1; }

void DesktopShareBridge::kickLineSend() const { open(LinkSettings::current().lineSend, "link_line_send"); }

void DesktopShareBridge::kickCopySentence() const {
  ParentalGate::copyText(recommendationSentence(Language::isJapanese()));
}

void DesktopShareBridge::kickLineAddFriend() const { open(LinkSettings::current().lineFriend, "link_line_friend"); }

void DesktopShareBridge::kickTwitterFollow() const { open(LinkSettings::current().twitter, "link_twitter"); }

void DesktopShareBridge::kickFaceBookFollow() const { open(LinkSettings::current().facebook, "link_facebook"); }

void DesktopShareBridge::kickInstagramFollow() const { open(LinkSettings::current().instagram, "link_instagram"); }

std::string DesktopShareBridge::recommendationSentence(bool japanese) {
  return japanese ? "ロケットで うちゅうを たんけんして、ふしぎな ほしや うちゅうじんの しゃしんを あつめよう！"
                    "こどもの ための うちゅうりょこう ゲーム「プロメット」"
                  : "Fly a rocket through space and collect photos of curious planets and aliens! "
                    "Plomet, a space travel game for children.";
}

void DesktopShareBridge::open(const std::string& url, const char* what) {
  // An unset address stops here, before the gate is involved; `what` is the plomet.conf key and
  // serves the log only.
  if (url.empty()) {
    eng::logInfo("no address set for ", what, "; nothing opened");
    return;
  }
  ParentalGate::openUrl(url);
}
