// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-ups' settings for the ways out of the game, from plomet.conf: the web addresses
// the title's buttons open and whether the grown-ups' gate stands in front of them. Every
// address is empty unless a grown-up sets it; a button without an address is hidden.

#include <string>
#include <vector>

namespace eng {
class Options;
}

struct LinkSettings {
  std::string maker;        // link_maker: the maker's web site
  std::string pictureBook;  // link_picture_book: the maker's picture-book site
  std::string lineSend;     // link_line_send: recommend the game on LINE
  std::string lineFriend;   // link_line_friend: add the maker's LINE account
  std::string twitter;      // link_twitter
  std::string facebook;     // link_facebook
  std::string instagram;    // link_instagram
  std::string review;       // review_url: where the review request leads
  /// parental_gate=off removes the gate (plomet.conf only).
  bool parentalGate = true;

  struct Key {
    const char* name;
    std::string LinkSettings::*field;
    const char* help;
  };
  /// The plomet.conf keys of the addresses, one row each.
  static const std::vector<Key>& addressKeys();
  static constexpr const char* kGateKey = "parental_gate";

  /// Takes the settings from the game's options; --offline voids every address.
  void apply(const eng::Options& options);

  /// The settings in force (filled once at start-up).
  static LinkSettings& current();
};
