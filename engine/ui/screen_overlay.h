// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Components that paint over the whole finished scene (the fade's white veil) derive from this.

namespace eng {

class Renderer;

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  virtual void drawOverlay(Renderer& renderer) = 0;
};

}  // namespace eng
