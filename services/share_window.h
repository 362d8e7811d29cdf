// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The share window's own component: it shows only the buttons that can do something here
// (LINE ones in Japanese with their address set, follow buttons with an address set; copying
// always works), set out in rows of three about the middle so no gap is left. The buttons
// themselves call the title's handlers, which hand the actions to ShareLinks.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

class ShareWindow : public eng::Component {
 public:
  static constexpr int kColumns = 3;

  eng::Node* copyButton = nullptr;
  eng::Node* lineSendButton = nullptr;
  eng::Node* lineFriendButton = nullptr;
  eng::Node* twitterButton = nullptr;
  eng::Node* facebookButton = nullptr;
  eng::Node* instagramButton = nullptr;
  /// The room one button takes in the rows, and where the middle of the rows is.
  eng::Vec2 cell{200, 220};
  eng::Vec2 gridCentre;

  static void describe(eng::Schema<ShareWindow>& s);
  void awake() override;

  /// Shows each button that has somewhere to go, in rows about the middle; the rest are hidden.
  void showReadyButtons();
};
