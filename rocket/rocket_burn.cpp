// SPDX-License-Identifier: GPL-3.0-or-later
#include "rocket/rocket_burn.h"

#include <algorithm>
#include <random>

#include "engine/runtime/runtime.h"

void RocketBurn::Init(const std::vector<eng::Image*>& lst) {
  imgs = lst;
  max = static_cast<int>(imgs.size());
  colBurn = {0.1f, 0.1f, 0.1f, 1};
  tmTotal = burnTime + burnToWhiteTime;
  tm2a = burnTime / tmTotal;
  tm2b = burnToWhiteTime / tmTotal;
  burnImgRect.clear();
  burnImgScale.clear();
  for (eng::Image* fire : burnImg) {
    if (!fire) continue;
    eng::Node* rect = fire->node();
    rect->setActive(false);
    burnImgRect.push_back(rect);
    burnImgScale.push_back(rect->localScale());
  }
  maxBurn = static_cast<int>(burnImgRect.size());
}

void RocketBurn::tintImages(eng::Color c) {
  for (ui = 0; ui < max; ++ui) {
    if (imgs[ui]) imgs[ui]->color = c;
  }
}

void RocketBurn::applyFireScales() {
  for (ui = 0; ui < maxBurn; ++ui) burnImgRect[ui]->setLocalScale(burnImgScale[ui]);
}

void RocketBurn::Burn() {
  tm = 0;
  tmBurn = 0;
  tintImages(colBurn);
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  for (ui = 0; ui < maxBurn; ++ui) {
    float side = draw(eng::runtime().random) >= 0.5f ? 1.0f : -1.0f;
    burnImgScale[ui] = {side, 1, 1};
    burnImgRect[ui]->setActive(true);
  }
  applyFireScales();
  isMove = true;
}

void RocketBurn::update() {
  if (!isMove) return;
  float dt = eng::gameTime().deltaTime;
  tm += dt / tmTotal;
  tmBurn += dt;
  if (tmBurn >= burnFireInterval) {
    tmBurn -= burnFireInterval;
    for (eng::Vec3& scale : burnImgScale) scale.x = -scale.x;
  }
  if (tm >= tm2a) {
    float e = std::clamp((tm - tm2a) / tm2b, 0.0f, 1.0f);
    tintImages(eng::lerp(colBurn, eng::Color::white(), e));
    float d = 1 - (tm - tm2a) / tm2b;
    for (eng::Vec3& scale : burnImgScale) scale = {scale.x < 0 ? -d : d, d, scale.z};
  }
  applyFireScales();
  if (tm >= 1) {
    tintImages(eng::Color::white());
    for (eng::Node* rect : burnImgRect) rect->setActive(false);
    isMove = false;
  }
}

PLOMET_COMPONENT(RocketBurn);
