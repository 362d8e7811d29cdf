// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The share and follow actions of the title's share window, handed to the platform's side
// (here the desktop bridge): recommend the game on LINE, copy a recommendation sentence, add
// the maker's LINE account, follow the maker on Twitter, Facebook and Instagram.

class ShareLinks {
 public:
  /// True when the game speaks Japanese and the platform can recommend on LINE.
  static bool isLineReady();
  static void KickLineSend();
  static void KickCopySentence();
  static void KickLineAddFriend();
  static void KickTwitterFollow();
  static void KickFaceBookFollow();
  static void KickInstagramFollow();
};
