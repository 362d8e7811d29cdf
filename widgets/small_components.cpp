// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/small_components.h"

#include <algorithm>

#include "catalog/picture_store.h"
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
  tm -= eng::gameTime().deltaTime;
  if (tm > 0) return false;
  tm = 0;
  return true;
}

}  // namespace

void Spinner::describe(eng::Schema<Spinner>& s) {
  s.field("rollTargets", &Spinner::rollTargets)
      .field("HowManySecRotate360", &Spinner::HowManySecRotate360)
      .field("isRollRight", &Spinner::isRollRight);
}
PLOMET_COMPONENT(Spinner);

void Spinner::update() {
  if (!(HowManySecRotate360 > 0)) return;  // no turn time: standing still, not a NaN angle
  float degrees = 360.0f * eng::gameTime().deltaTime / HowManySecRotate360;
  if (isRollRight) degrees = -degrees;
  const eng::Quat turn = eng::Quat::fromEulerDegrees({0, 0, degrees});
  for (eng::Node* target : rollTargets) {
    if (target) target->setLocalRotation(target->localRotation() * turn);
  }
}

void DeactivateAfter::describe(eng::Schema<DeactivateAfter>& s) { s.field("tm", &DeactivateAfter::tm); }
PLOMET_COMPONENT(DeactivateAfter);

void DeactivateAfter::update() {
  if (runOut(tm)) node()->setActive(false);
}

void DestroyAfter::describe(eng::Schema<DestroyAfter>& s) { s.field("tm", &DestroyAfter::tm); }
PLOMET_COMPONENT(DestroyAfter);

void DestroyAfter::update() {
  if (runOut(tm)) node()->destroy();
}

void FirstSightTrigger::describe(eng::Schema<FirstSightTrigger>& s) {
  s.field("ctrl", &FirstSightTrigger::ctrl)
      .field("callMethod", &FirstSightTrigger::callMethod)
      .field("isFirstTutorial", &FirstSightTrigger::isFirstTutorial);
}
PLOMET_COMPONENT(FirstSightTrigger);

bool isOnScreen(const eng::Node* node) {
  eng::Runtime& rt = eng::runtime();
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

bool FirstSightTrigger::onScreen() const { return isOnScreen(node()); }

void FirstSightTrigger::update() {
  if (node()->destroyPending() || !onScreen()) return;
  isFirstTutorial = true;
  if (ctrl && !callMethod.empty()) eng::sendMessage(ctrl, callMethod);
  node()->destroy();
}

void DelayedPictureLoad::describe(eng::Schema<DelayedPictureLoad>&) {}
PLOMET_COMPONENT(DelayedPictureLoad);

void DelayedPictureLoad::Init(int i, std::string file, float timeInterval) {
  file_ = std::move(file);
  delay_ = static_cast<float>(i) * timeInterval;
  elapsed_ = 0;
  image_ = node()->getComponent<eng::RawImage>();
  armed_ = true;
}

void DelayedPictureLoad::update() {
  if (!armed_) return;
  elapsed_ += eng::gameTime().deltaTime;
  if (elapsed_ < delay_) return;
  armed_ = false;
  if (!image_) {
    eng::logWarning("ImageLoadOnEnable on ", node()->path(), " has no raw image");
  } else {
    PictureStore::showThumb(image_, file_);  // a thumbnail that does not load leaves the image
  }
  setEnabled(false);  // done: it never runs again
}
