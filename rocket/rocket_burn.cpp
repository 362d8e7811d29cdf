// SPDX-License-Identifier: GPL-3.0-or-later
#include "rocket/rocket_burn.h"

#include <algorithm>
#include <random>

#include "engine/runtime/runtime.h"

// Plays a timed burn on the rocket: its images turn dark while the fire nodes flicker, then the
// fire shrinks as white returns. Init has to come first, since it collects the tinted images and
// builds fireNodes and fireScales as two lists matched by index. Burn then sets the starting state
// and raises burning, and update advances progress each frame until it reaches 1 and hides the
// fire again.
void RocketBurn::Init(const std::vector<eng::Image*>& images) {
  tintedImages = images;
  charredColor = {0.1f, 0.1f, 0.1f, 1};
  totalTime = burnTime + burnToWhiteTime;
  burnShare = burnTime / totalTime;
  recoverShare = burnToWhiteTime / totalTime;
  fireNodes.clear();
  fireScales.clear();
  for (eng::Image* fire : fireImages) {
    if (!fire) continue;
    eng::Node* rect = fire->node();
    rect->setActive(false);
    fireNodes.push_back(rect);
    fireScales.push_back(rect->localScale());
  }
}

void RocketBurn::tintImages(eng::Color c) {
  for (eng::Image* image : tintedImages) {
    if (image) image->color = c;
  }
}

void RocketBurn::applyFireScales() {
  for (std::size_t i = 0; i < fireNodes.size(); ++i) fireNodes[i]->setLocalScale(fireScales[i]);
}

void RocketBurn::Burn() {
  progress = 0;
  sinceFlip = 0;
  tintImages(charredColor);
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  for (std::size_t i = 0; i < fireNodes.size(); ++i) {
    // The sign of x picks a random mirror side for each image, so the flames do not all face the
    // same way.
    float side = draw(eng::runtime().random) >= 0.5f ? 1.0f : -1.0f;
    // A full reset of the scale also undoes the shrinking left by an earlier or interrupted burn.
    fireScales[i] = {side, 1, 1};
    fireNodes[i]->setActive(true);
  }
  applyFireScales();
  burning = true;
}

void RocketBurn::update() {
  if (!burning) return;
  float dt = eng::gameTime().deltaTime;
  progress += dt / totalTime;
  sinceFlip += dt;
  if (sinceFlip >= burnFireInterval) {
    // Subtracting the interval instead of zeroing keeps the remainder, so the flip rhythm does not
    // drift with the frame rate.
    sinceFlip -= burnFireInterval;
    for (eng::Vec3& scale : fireScales) scale.x = -scale.x;
  }
  if (progress >= burnShare) {
    // With 7 s of burning and 3 s of recovery burnShare is 0.7, so progress 0.85 gives e = 0.5 and
    // d = 0.5: half-way to white, fire at half size.
    float e = std::clamp((progress - burnShare) / recoverShare, 0.0f, 1.0f);
    tintImages(eng::lerp(charredColor, eng::Color::white(), e));
    float d = 1 - (progress - burnShare) / recoverShare;
    // The sign of x is carried over so that shrinking does not cancel the current flip.
    for (eng::Vec3& scale : fireScales) scale = {scale.x < 0 ? -d : d, d, scale.z};
  }
  applyFireScales();
  if (progress >= 1) {
    tintImages(eng::Color::white());
    for (eng::Node* rect : fireNodes) rect->setActive(false);
    burning = false;
  }
}

PLOMET_COMPONENT(RocketBurn);
