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
bool runOut(float& timer) {
  timer -= eng::gameTime().deltaTime;
  // A timer that starts at 0 or below runs out on the first call.
  if (timer > 0) return false;
  timer = 0;
  return true;
}

}  // namespace

void Spinner::describe(eng::Schema<Spinner>& s) {
  s.field("targets", &Spinner::targets)
      .field("secondsPerTurn", &Spinner::secondsPerTurn)
      .field("clockwise", &Spinner::clockwise);
}
PLOMET_COMPONENT(Spinner);

void Spinner::update() {
  if (!(secondsPerTurn > 0)) return;  // no turn time: standing still, not a NaN angle
  // With 2 seconds per turn and a frame of 1/60 second this is 360 / 60 / 2 = 3 degrees.
  float degrees = 360.0f * eng::gameTime().deltaTime / secondsPerTurn;
  if (clockwise) degrees = -degrees;
  const eng::Quat turn = eng::Quat::fromEulerDegrees({0, 0, degrees});
  for (eng::Node* target : targets) {
    // The step is added to each target's own rotation, so targets that start at different angles
    // stay that far apart.
    if (target) target->setLocalRotation(target->localRotation() * turn);
  }
}

void DeactivateAfter::describe(eng::Schema<DeactivateAfter>& s) {
  s.field("seconds", &DeactivateAfter::seconds);
}
PLOMET_COMPONENT(DeactivateAfter);

void DeactivateAfter::update() {
  if (runOut(seconds)) node()->setActive(false);
}

void DestroyAfter::describe(eng::Schema<DestroyAfter>& s) {
  s.field("seconds", &DestroyAfter::seconds);
}
PLOMET_COMPONENT(DestroyAfter);

void DestroyAfter::update() {
  if (runOut(seconds)) node()->destroy();
}

void FirstSightTrigger::describe(eng::Schema<FirstSightTrigger>& s) {
  s.field("receiver", &FirstSightTrigger::receiver)
      .field("method", &FirstSightTrigger::method)
      .field("seen", &FirstSightTrigger::seen);
}
PLOMET_COMPONENT(FirstSightTrigger);

// Tests the bounding box of the rect's corners in renderer space, so a rotated rect near a screen
// corner can count as visible although its own outline misses the screen.
bool isOnScreen(const eng::Node* node) {
  eng::Runtime& rt = eng::runtime();
  eng::ScreenMapping defaults;
  // Without a renderer the default mapping's size is used, so the test still gives an answer.
  const int w = rt.renderer ? rt.renderer->width() : defaults.screenWidth;
  const int h = rt.renderer ? rt.renderer->height() : defaults.screenHeight;
  const eng::ScreenMapping mapping = eng::currentMapping(rt.scenes, w, h);
  const std::vector<eng::Vec2> corners =
      eng::rectPolygon(node, mapping.worldToRenderer() * node->worldMatrix());
  // Starting from the first corner needs a polygon of at least one point.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (eng::Vec2 c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  // The comparisons are strict: a rect that only touches an edge, such as one with maxX at 0, is
  // off screen.
  return maxX > 0 && minX < static_cast<float>(w) && maxY > 0 && minY < static_cast<float>(h);
}

bool FirstSightTrigger::onScreen() const { return isOnScreen(node()); }

void FirstSightTrigger::update() {
  // A node already due for destruction is skipped, so another update before its removal cannot
  // send the message twice.
  if (node()->destroyPending() || !onScreen()) return;
  // Set before the message goes out, so a receiver that reads it already finds it true.
  seen = true;
  if (receiver && !method.empty()) eng::sendMessage(receiver, method);
  node()->destroy();
}

// Registers no fields: the loader gets its values in code, through arm.
void DelayedPictureLoad::describe(eng::Schema<DelayedPictureLoad>&) {}
PLOMET_COMPONENT(DelayedPictureLoad);

void DelayedPictureLoad::arm(int turn, std::string file, float intervalSeconds) {
  file_ = std::move(file);
  // With an interval of 0.2 seconds, turn 0 loads on the first update and turn 5 after one second.
  delay_ = static_cast<float>(turn) * intervalSeconds;
  elapsed_ = 0;
  // Looked up once, here, so the raw image must be on the node before arm is called.
  image_ = node()->getComponent<eng::RawImage>();
  armed_ = true;
}

void DelayedPictureLoad::update() {
  if (!armed_) return;
  elapsed_ += eng::gameTime().deltaTime;
  if (elapsed_ < delay_) return;
  armed_ = false;
  if (!image_) {
    eng::logWarning("DelayedPictureLoad on ", node()->path(), " has no raw image");
  } else {
    PictureStore::showThumb(image_, file_);  // a thumbnail that does not load leaves the image
  }
  setEnabled(false);  // done: it never runs again
}
