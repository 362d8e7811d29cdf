// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/desktop_line_bridge.h"

#include "app/android_info.h"
#include "engine/core/log.h"
#include "services/parental_gate.h"

// Answers share and follow calls by handing configured addresses to the grown-ups' gate. The kick
// methods for links read the settings at the time of the call and pass through open, which logs
// and drops an empty address. They return nothing, so a caller wanting to know beforehand has
// isLineReady, which looks at the send address only, not the friend one.
int DesktopLineBridge::isLineReady() const { return LinkSettings::current().lineSend.empty() ? 0 : 1; }

void DesktopLineBridge::kickLineSend() const { open(LinkSettings::current().lineSend, "link_line_send"); }

void DesktopLineBridge::kickCopySentence() const {
  ParentalGate::copyText(recommendationSentence(AndroidInfo::isJapanLang()));
}

void DesktopLineBridge::kickLineAddFriend() const { open(LinkSettings::current().lineFriend, "link_line_friend"); }

void DesktopLineBridge::kickTwitterFollow() const { open(LinkSettings::current().twitter, "link_twitter"); }

void DesktopLineBridge::kickFaceBookFollow() const { open(LinkSettings::current().facebook, "link_facebook"); }

void DesktopLineBridge::kickInstagramFollow() const { open(LinkSettings::current().instagram, "link_instagram"); }

std::string DesktopLineBridge::recommendationSentence(bool japanese) {
  return japanese ? "ロケットで うちゅうを たんけんして、ふしぎな ほしや うちゅうじんの しゃしんを あつめよう！"
                    "こどもの ための うちゅうりょこう ゲーム「プロメット」"
                  : "Fly a rocket through space and collect photos of curious planets and aliens! "
                    "Plomet, a space travel game for children.";
}

// The name in what appears only in the log line, to tell which setting is empty.
void DesktopLineBridge::open(const std::string& url, const char* what) {
  if (url.empty()) {
    eng::logInfo("no address set for ", what, "; nothing opened");
    return;
  }
  ParentalGate::openUrl(url);
}
