// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/share_links.h"

#include "base/language.h"
#include "engine/core/log.h"
#include "services/link_settings.h"
#include "services/parental_gate.h"

// Turns the share actions into requests to ParentalGate. Each link action takes one address from
// the current LinkSettings and hands it to open(), while the copy action sends the sentence from
// recommendationSentence(). The settings are asked for again on each call and nothing is kept here
// between calls, so the actions can come in any order.
bool ShareLinks::canRecommendOnLine() {
  return Language::record().japaneseShops && !LinkSettings::current().lineSend.empty();
}

void ShareLinks::recommendOnLine() { open(LinkSettings::current().lineSend, "link_line_send"); }

void ShareLinks::copyRecommendation() {
  ParentalGate::copyText(recommendationSentence());
}

void ShareLinks::addMakerOnLine() { open(LinkSettings::current().lineFriend, "link_line_friend"); }

void ShareLinks::followOnTwitter() { open(LinkSettings::current().twitter, "link_twitter"); }

void ShareLinks::followOnFacebook() { open(LinkSettings::current().facebook, "link_facebook"); }

void ShareLinks::followOnInstagram() { open(LinkSettings::current().instagram, "link_instagram"); }

std::string ShareLinks::recommendationSentence() {
  return Language::translate(
      "Fly a rocket through space and collect photos of curious planets and aliens! "
      "Plomet, a space travel game for children.");
}

void ShareLinks::open(const std::string& url, const char* what) {
  // An unset address ends here with a log line naming `what`, so the gate is not asked about a
  // link that leads nowhere.
  if (url.empty()) {
    eng::logInfo("no address set for ", what, "; nothing opened");
    return;
  }
  ParentalGate::openUrl(url);
}
