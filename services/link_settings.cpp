// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/link_settings.h"

#include "engine/runtime/options.h"

// Keeps the link addresses in one table that ties each option name to the member it fills, so
// apply can load them all in a single loop. A new address needs a member and a row here. The table
// and the shared settings are function statics, built on first use and kept for the rest of the
// run.
const std::vector<LinkSettings::Key>& LinkSettings::addressKeys() {
  static const std::vector<Key> keys = {
      {"link_maker", &LinkSettings::maker, "web address of the maker's button on the title"},
      {"link_picture_book", &LinkSettings::pictureBook, "web address of the picture-book site button"},
      {"link_line_send", &LinkSettings::lineSend, "web address that recommends the game on LINE"},
      {"link_line_friend", &LinkSettings::lineFriend, "web address that adds the maker on LINE"},
      {"link_twitter", &LinkSettings::twitter, "web address of the maker on Twitter"},
      {"link_facebook", &LinkSettings::facebook, "web address of the maker on Facebook"},
      {"link_instagram", &LinkSettings::instagram, "web address of the maker on Instagram"},
      {"review_url", &LinkSettings::review, "web address the review request opens (none: never asked)"},
  };
  return keys;
}

LinkSettings& LinkSettings::current() {
  static LinkSettings settings;
  return settings;
}

void LinkSettings::apply(const eng::Options& options) {
  const bool offline = options.flag("offline");
  for (const auto& key : addressKeys()) this->*key.field = offline ? "" : options.get(key.name);
  // Only the exact value "off" removes the gate; any other text leaves it on, and offline has no
  // bearing on it.
  parentalGate = options.get(kGateKey, "on") != "off";
}
