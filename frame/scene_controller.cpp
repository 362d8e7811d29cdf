// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/scene_controller.h"

#include "engine/runtime/runtime.h"
#include "frame/banner_space.h"
#include "frame/scene_sound.h"
#include "frame/screen_geometry.h"
#include "sound/sound_player.h"

// Prepares a scene's sound, tap effect and screen record, then keeps its layout in step with the
// banner and the window. controllerStart() must run before the first controllerUpdate(), since it
// fills settings_, scrInfo and the noted positions that layOut() reads. Later changes go through
// onBannerChanged() or onScreenChanged(), which refresh scrInfo first and then lay out again.
void SceneController::controllerStart(const Settings& settings) {
  settings_ = settings;
  banner = BannerSpace::find();
  SceneSound::attach(snd, asBgm, settings.bgmNo);
  if (settings.usesTapEffect) touchEffect = ScreenGeometry::makeTapEffect();
  scrInfo = ScreenGeometry::makeScreenInfo(cam, cnv, snd, banner);
  for (eng::Node* n : liftOnBanner) {
    if (n) notedPositions_.push_back({n, n->anchoredPosition()});
  }
  layOut();
}

void SceneController::layOut() {
  if (settings_.gameLayout) {
    ScreenGeometry::fitGameBody(panelBody, panelAd, scrInfo.cnvW, scrInfo.AdSize2);
  } else {
    ScreenGeometry::fitBody(panelBody, panelAd, scrInfo.cnvW, scrInfo.AdSize2, scrInfo.AdSize2Per);
  }
  // Counted from the noted start, not the current place, so repeated layouts do not add up: a
  // start of 20 with a lift of 100 gives 120 every time.
  for (auto& [handle, start] : notedPositions_) {
    if (eng::Node* n = handle.get()) n->setAnchoredPosition(start + eng::Vec2{0, scrInfo.AdSize2Per});
  }
}

void SceneController::onBannerChanged() {
  ScreenGeometry::setAdSize(scrInfo, banner);
  layOut();
}

void SceneController::onScreenChanged() {
  ScreenGeometry::refreshScreen(scrInfo, banner);
  // The layout leaves a wide window's body at the scale it has, and a narrower window had shrunk it.
  if (panelBody) panelBody->setLocalScale({1, 1, 1});
  layOut();
}

void SceneController::PushBtnSound() {
  if (snd) snd->PlaySoundSE(SoundPlayer::_SE_BUTTON);
}

bool SceneController::controllerUpdate() {
  if (isUpdateDisable) return false;
  eng::Runtime& rt = eng::runtime();
  if (settings_.usesTapEffect && touchEffect) scrInfo.tapEffect(touchEffect);
  // Escape stands in for the phone's back key on every platform, so desktops can go back too.
  bool backKey = rt.input.keyDown(eng::InputKey::back) || rt.input.keyDown(eng::InputKey::home);
  if (settings_.backKey && backKey && !isBackKeyOff()) PushBack();
  // Checked again because PushBack() may have frozen the controller, and a frozen scene must not
  // be laid out.
  if (isUpdateDisable) return false;
  if (banner && banner->takeChange()) onBannerChanged();
  // Compared each frame with the screen scrInfo was made for, so a resize is noticed without an
  // event.
  if (!ScreenGeometry::isCurrentScreen(scrInfo)) onScreenChanged();
  return true;
}
