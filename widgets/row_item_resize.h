// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One item of a row in which the chosen item is larger: choosing another item moves and
// resizes every item to its place in 0.1 seconds.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace eng {
class Image;
}

class RowItemResize : public eng::Component {
 public:
  static constexpr float _AnimeTime = 0.1f;

  // runtime, given by Init
  eng::Node* myRec = nullptr;
  eng::Image* myImg = nullptr;
  int no = 0;
  eng::Vec2 basePos, moveDirection, choiceSize, unChoiceSize;
  float margin = 0;
  eng::Vec2 myPosNext, mySizeNext, myPosPrev, mySizePrev;
  bool isMove = false;
  float tm = 0;

  void update() override;

  /// Sets up item `_no` of a row that starts at `_basePos` and runs along `_moveDirection`,
  /// and puts it at once where it belongs with `choiceNo` chosen.
  void Init(eng::Vec2 _basePos, eng::Vec2 _moveDirection, eng::Vec2 _choiceSize, eng::Vec2 _unChoiceSize,
            float _margin, int _no, int choiceNo);
  /// Places the item for `choiceNo` chosen: at once with isForce, else in a short move.
  void choice(int choiceNo, bool isForce);
  /// Colour of the item's image.
  void setColor(eng::Color c);
};
