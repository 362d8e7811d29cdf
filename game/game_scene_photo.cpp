// SPDX-License-Identifier: GPL-3.0-or-later
// The game scene controller's side of a photograph: the capture of the viewfinder's inside and
// the objects standing in it.

#include "frame/screen_info.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/raw_image.h"
#include "game/photo_capture.h"
#include "game/game_scene.h"

void GameScene::takePicture() {
  if (!viewfinder || !panelBody) return;
  photo::ViewfinderLayout layout =
      photo::readLayout(*viewfinder, *panelBody, viewfinderBorderX, viewfinderBorderY);
  photo::PixelRect rect = photo::captureRect(layout, scrInfo.cnvW, scrInfo.cnvH, scrInfo.scrW, scrInfo.scrH);
  eng::Picture shot = photo::capturePicture(*eng::runtime().renderer, rect);
  // A viewfinder off the screen takes nothing: there is then no photo to show or to save.
  if (shot.width <= 0 || shot.height <= 0) return;
  takenPicture = std::make_shared<const eng::Picture>(std::move(shot));
  if (photoImage) photoImage->setPicture(*takenPicture);
}

void GameScene::subjectsInShot(std::vector<PhotoSubject>& subjects) {
  subjects.clear();
  if (!viewfinder || !panelBody) return;
  photo::ViewfinderLayout layout =
      photo::readLayout(*viewfinder, *panelBody, viewfinderBorderX, viewfinderBorderY);
  photo::subjectsInBox(photo::shotWorldBox(layout, scrInfo), subjects);
}
