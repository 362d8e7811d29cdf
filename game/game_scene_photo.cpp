// SPDX-License-Identifier: GPL-3.0-or-later
// The game scene controller's side of a photograph: the capture of the viewfinder's inside and
// the objects standing in it.

#include "frame/screen_info.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/raw_image.h"
#include "game/photo_capture.h"
#include "game/game_scene.h"

void GameScene::picShot() {
  if (!imgFrame || !panelBody) return;
  photo::ViewfinderLayout layout = photo::readLayout(*imgFrame, *panelBody, wakuX, wakuY);
  photo::PixelRect rect = photo::captureRect(layout, scrInfo.cnvW, scrInfo.cnvH, scrInfo.scrW, scrInfo.scrH);
  eng::Picture shot = photo::capturePicture(*eng::runtime().renderer, rect);
  // A viewfinder off the screen takes nothing: there is then no photo to show or to save.
  if (shot.width <= 0 || shot.height <= 0) return;
  tex2D = std::make_shared<const eng::Picture>(std::move(shot));
  if (imgPicture) imgPicture->setPicture(*tex2D);
}

void GameScene::getObjectsInShot(std::vector<PhotoSubject>& lst) {
  lst.clear();
  if (!imgFrame || !panelBody) return;
  photo::ViewfinderLayout layout = photo::readLayout(*imgFrame, *panelBody, wakuX, wakuY);
  photo::getObjectsInShot(photo::shotWorldBox(layout, scrInfo), lst);
}
