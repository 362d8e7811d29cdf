// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/shooting_star.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace {

// Sweeps a star along an arc round a lower corner of the layer, then fades it out. setUp places
// the object in the corner and the collider's node out at the arc's radius, so turning the object
// carries the star along. frameStep advances the angle until sweepTime is over, sets swept, and
// from the next frame lowers the alpha until ended stops all further work.
constexpr int kSoundAppear = 0;
constexpr int kSoundTouch = 1;

/// Start angles of the sweep from the right and from the left corner.
constexpr float kStartFromRight = 80, kStartFromLeft = 100;

}  // namespace

void ShootingStar::describe(eng::Schema<ShootingStar>& s) {
  describeBase(s);
  s.field("sweepTime", &ShootingStar::sweepTime)
      .field("looks", &ShootingStar::looks)
      .field("face", &ShootingStar::face)
      .field("collider", &ShootingStar::collider)
      .field("fadingImages", &ShootingStar::fadingImages);
}
PLOMET_COMPONENT(ShootingStar);

void ShootingStar::setUp(ScreenInfo* info, eng::Node* parent, eng::Vec2 pos) {
  SpaceObject::setUp(info, parent, pos);
  if (face) {
    if (!looks.empty()) face->sprite = looks[pickLook(static_cast<int>(looks.size()))];
    face->setNativeSize();
    if (collider) collider->radius = face->node()->rectSize().x / 2;
  }
  std::uniform_real_distribution<float> coin(0.0f, 1.0f);
  fromRight = coin(eng::runtime().random) >= 0.5f;
  const float halfW = screenInfo ? screenInfo->panelSizeW / 2 : 0;
  const float halfH = screenInfo ? screenInfo->panelSizeH / 2 : 0;
  // A missing or non-positive scale counts as 1, which keeps the division below valid.
  const float zoom = screenInfo && screenInfo->debObjSize > 0 ? screenInfo->debObjSize : 1;
  eng::Vec2 corner;
  if (fromRight) {
    corner = {halfW, -halfH};
    rect->setLocalScale({1, 1, 1});
    angle = kStartFromRight;
    turnSign = 1;
  } else {
    corner = {-halfW, -halfH};
    rect->setLocalScale({1, -1, 1});
    angle = kStartFromLeft;
    turnSign = -1;
  }
  // Comes after the scale is set, since applyAngle reads the mirror from it.
  applyAngle();
  clock = 0;
  // Converts panel units to the layer's own: half sizes of 400 and 300 at a zoom of 2 give a
  // corner 200 and 150 from the middle, and so an arc radius of 250.
  corner = corner * (1 / zoom);
  rect->setAnchoredPosition(corner);
  // The star rides the arc round the corner that runs through the middle of the layer.
  if (collider) collider->node()->setLocalPosition({std::hypot(corner.x, corner.y), 0, 0});
  if (screenInfo) screenInfo->playOneShot(sounds, kSoundAppear);
  moving = true;
}

void ShootingStar::frameStep() {
  if (!running || !moving || ended) return;
  const float dt = eng::gameTime().deltaTime;
  if (swept) {
    // The first image's alpha leads and the others copy it, falling by 1 per second. Without a
    // first image it is 0 at once and the star ends on this frame.
    alpha = std::max(
        0.0f, (fadingImages.empty() || !fadingImages[0] ? 0.0f : fadingImages[0]->color.a) - dt);
    for (eng::Image* img : fadingImages) {
      if (img) img->color.a = alpha;
    }
    if (alpha <= 0) {
      // A star that has faded out can no longer be touched.
      if (collider) collider->setEnabled(false);
      ended = true;
    }
  }
  clock += dt;
  // The turn goes on during the fade. A sweepTime of 0 skips the division, and the star counts as
  // swept on its first frame.
  if (sweepTime > 0) angle += turnSign * kSweepDegrees * dt / sweepTime;
  applyAngle();
  if (clock >= sweepTime) swept = true;
}

void ShootingStar::applyAngle() {
  turn = eng::Quat::fromEulerDegrees({0, 0, angle});
  rect->setLocalRotation(turn);
  eng::Node* faceNode = face ? face->node() : nullptr;
  // Turning the face back makes sense only on a node of its own; on the object's or the collider's
  // node it would overwrite or disturb the sweep.
  if (!faceNode || faceNode == rect || (collider && faceNode == collider->node())) return;
  // Undo the object's turn and its mirror: with the mirror (y scale -1) the turn shows
  // reversed, so the face turns the same way and mirrors back.
  const float mirror = rect->localScale().y < 0 ? -1.0f : 1.0f;
  faceNode->setLocalEulerAngles({0, 0, -angle * mirror});
  faceNode->setLocalScale({1, mirror, 1});
}

void ShootingStar::touchPassedThrough(eng::Collider*) {
  if (screenInfo) screenInfo->playOneShot(sounds, kSoundTouch);
}

// Scrolling does not move the star: it stays tied to its corner and reports its unchanged
// position.
eng::Vec2 ShootingStar::scrollBy(eng::Vec2) { return rect->anchoredPosition(); }
