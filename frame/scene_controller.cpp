// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/scene_controller.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_loader.h"
#include "frame/scene_sound.h"
#include "frame/screen_geometry.h"
#include "services/ad_pacer.h"
#include "sound/clip_table.h"
#include "sound/sound_player.h"

namespace {
constexpr const char* kAdClientName = "AdPacer";
}  // namespace

void SceneController::controllerStart(const Settings& settings) {
  settings_ = settings;
  eng::Runtime& rt = eng::runtime();
  eng::Node* client = rt.scenes.find(kAdClientName);
  if (!client) {
    client = eng::instantiateTemplate({kAdClientName}, nullptr);
    if (client) client->setName(kAdClientName);
  }
  googleMobileAdsClient = client ? client->getComponent<AdPacer>() : nullptr;
  SceneSound::attach(snd, asBgm, settings.bgmNo);
  if (settings.usesTapEffect) touchEffect = ScreenGeometry::getTapEffect();
  scrInfo = ScreenGeometry::makeScreenInfo(cam, cnv, snd, googleMobileAdsClient);
  // The game scene carries the numbered clips of its space objects; other scenes have none.
  scrInfo.csSndCtrl = rt.scenes.findComponent<ClipTable>();
  for (eng::Node* n : liftOnBanner) {
    if (n) notedPositions_.push_back({n, n->anchoredPosition()});
  }
  layOut();
}

void SceneController::layOut() {
  if (settings_.gameLayout) {
    ScreenGeometry::setBodyAdSize(panelBody, panelAd, scrInfo.cnvW, scrInfo.AdSize2);
  } else {
    ScreenGeometry::setBodyAdSize2(panelBody, panelAd, scrInfo.cnvW, scrInfo.AdSize2, scrInfo.AdSize2Per);
  }
  for (auto& [handle, start] : notedPositions_) {
    if (eng::Node* n = handle.get()) n->setAnchoredPosition(start + eng::Vec2{0, scrInfo.AdSize2Per});
  }
}

void SceneController::onBannerChanged() {
  ScreenGeometry::setAdSize(scrInfo, googleMobileAdsClient);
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
  if (isUpdateDisable) return false;
  if (googleMobileAdsClient && googleMobileAdsClient->isChangeBannerHeightInPixels) {
    googleMobileAdsClient->isChangeBannerHeightInPixels = false;
    onBannerChanged();
  }
  return true;
}
