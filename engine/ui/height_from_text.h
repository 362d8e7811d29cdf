// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes its node as tall as the lines of a text, plus a margin: the content of a scrolling
// view then ends where its text ends, in any language and with any font, so the view scrolls
// to the last line and no further. The node's height must come from its size alone (both
// vertical anchors equal).

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {

class Text;

class HeightFromText : public Component {
 public:
  /// The text whose lines set the height; it lays out at the node's width.
  Text* text = nullptr;
  /// Added below the lines, in canvas units.
  float margin = 0;

  static void describe(Schema<HeightFromText>& s);
  void start() override { fit(); }
  void lateUpdate() override { fit(); }

 private:
  void fit();
};

}  // namespace eng
