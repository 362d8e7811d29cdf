// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shared_components.h"

#include <algorithm>

#include "catalog/app_file.h"
#include "engine/core/log.h"
#include "engine/image/picture.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/messages.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/raw_image.h"

namespace {

// Counts a timer down by the frame time; true once it has run out (it then stays at 0).
bool runOut(float& tm) {
  // A tm of 0.05 with frames of 0.02 s runs out on the third call. Once at 0 it reports true on
  // every further call, so a node switched on again is switched off at its next update unless tm
  // is set anew.
  tm -= eng::gameTime().deltaTime;
  if (tm > 0) return false;
  tm = 0;
  return true;
}

}  // namespace

void monoRoll::describe(eng::Schema<monoRoll>& s) {
  s.field("rollTargets", &monoRoll::rollTargets)
      .field("HowManySecRotate360", &monoRoll::HowManySecRotate360)
      .field("isRollRight", &monoRoll::isRollRight);
}
PLOMET_COMPONENT(monoRoll);

void monoRoll::update() {
  if (!(HowManySecRotate360 > 0)) return;  // no turn time: standing still, not a NaN angle
  // A full turn in 4 s with a frame of 0.02 s gives 1.8 degrees, so the speed does not depend on
  // the frame rate.
  float degrees = 360.0f * eng::gameTime().deltaTime / HowManySecRotate360;
  if (isRollRight) degrees = -degrees;
  const eng::Quat turn = eng::Quat::fromEulerDegrees({0, 0, degrees});
  for (eng::Node* target : rollTargets) {
    if (target) target->setLocalRotation(target->localRotation() * turn);
  }
}

void particleDeactive::describe(eng::Schema<particleDeactive>& s) { s.field("tm", &particleDeactive::tm); }
PLOMET_COMPONENT(particleDeactive);

void particleDeactive::update() {
  if (runOut(tm)) node()->setActive(false);
}

void particleDestroy::describe(eng::Schema<particleDestroy>& s) { s.field("tm", &particleDestroy::tm); }
PLOMET_COMPONENT(particleDestroy);

void particleDestroy::update() {
  if (runOut(tm)) node()->destroy();
}

void startCube::describe(eng::Schema<startCube>& s) {
  s.field("ctrl", &startCube::ctrl)
      .field("callMethod", &startCube::callMethod)
      .field("isFirstTutorial", &startCube::isFirstTutorial);
}
PLOMET_COMPONENT(startCube);

// Tests the upright box around the rect's transformed corners, so a rotated rect can count as
// visible when only its box reaches the screen. Merely touching an edge does not count, as the
// comparisons are strict.
bool isOnScreen(const eng::Node* node) {
  eng::Runtime& rt = eng::runtime();
  // Supplies the default screen size when there is no renderer.
  eng::ScreenMapping defaults;
  const int w = rt.renderer ? rt.renderer->width() : defaults.screenWidth;
  const int h = rt.renderer ? rt.renderer->height() : defaults.screenHeight;
  const eng::ScreenMapping mapping = eng::currentMapping(rt.scenes, w, h);
  const std::vector<eng::Vec2> corners =
      eng::rectPolygon(node, mapping.worldToRenderer() * node->worldMatrix());
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (eng::Vec2 c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return maxX > 0 && minX < static_cast<float>(w) && maxY > 0 && minY < static_cast<float>(h);
}

bool startCube::onScreen() const { return isOnScreen(node()); }

void startCube::update() {
  // A node already waiting to be destroyed is skipped, so the message is not sent a second time.
  if (node()->destroyPending() || !onScreen()) return;
  // Set before the message goes out, so the receiver already finds it true.
  isFirstTutorial = true;
  if (ctrl && !callMethod.empty()) eng::sendMessage(ctrl, callMethod);
  node()->destroy();
}

void ImageLoadOnEnable::describe(eng::Schema<ImageLoadOnEnable>&) {}
PLOMET_COMPONENT(ImageLoadOnEnable);

void ImageLoadOnEnable::Init(int i, std::string file, float timeInterval) {
  file_ = std::move(file);
  // Staggers a list: with timeInterval 0.1, item 3 waits 0.3 s, while item 0 loads on its first
  // update.
  delay_ = static_cast<float>(i) * timeInterval;
  elapsed_ = 0;
  // Looked up once here, so the raw image has to be on the node before Init is called.
  image_ = node()->getComponent<eng::RawImage>();
  armed_ = true;
}

void ImageLoadOnEnable::update() {
  if (!armed_) return;
  elapsed_ += eng::gameTime().deltaTime;
  if (elapsed_ < delay_) return;
  // Disarmed before loading, so there is one attempt per Init, whether or not it succeeds.
  armed_ = false;
  if (!image_) {
    eng::logWarning("ImageLoadOnEnable on ", node()->path(), " has no raw image");
  } else {
    AppFile::getImageToSprite(image_, file_);  // a thumbnail that does not load leaves the image
  }
  // The component stays on the node, only disabled; another Init arms it but does not enable it.
  setEnabled(false);  // done: it never runs again
}
