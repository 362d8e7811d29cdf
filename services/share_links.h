// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The share and follow actions of the title's share window: recommend the game on LINE, copy
// a recommendation sentence, add the maker's LINE account, follow the maker on Twitter,
// Facebook and Instagram. Each follow or send action opens the web address a grown-up set in
// plomet.conf (nothing without one), and the copy action puts the sentence on the clipboard;
// each goes through the grown-ups' gate.

#include <string>

class ShareLinks {
 public:
  /// True when the game speaks Japanese and an address to recommend it on LINE is set.
  static bool canRecommendOnLine();
  static void recommendOnLine();
  static void copyRecommendation();
  static void addMakerOnLine();
  static void followOnTwitter();
  static void followOnFacebook();
  static void followOnInstagram();

  /// The sentence the copy action puts on the clipboard, in the game's language.
  static std::string recommendationSentence();

 private:
  static void open(const std::string& url, const char* what);
};
