// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's side of the share and follow actions, answering the calls a phone build sends
// to its platform class: each follow or send action opens the web address a grown-up set in
// plomet.conf, and the copy action puts the recommendation sentence on the clipboard. Each
// goes through the grown-ups' gate.

#include <string>

#include "services/link_settings.h"

class DesktopShareBridge {
 public:
  /// 1 when recommending on LINE can work here (its address is set), else 0.
  int isLineReady() const;
  void kickLineSend() const;
  void kickCopySentence() const;
  void kickLineAddFriend() const;
  void kickTwitterFollow() const;
  void kickFaceBookFollow() const;
  void kickInstagramFollow() const;

  /// The sentence the copy action puts on the clipboard, in the game's language.
  static std::string recommendationSentence(bool japanese);

 private:
  static void open(const std::string& url, const char* what);
};
