// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_scene.h"

#include <memory>
#include <optional>

#include "base/parse.h"
#include "base/scene_names.h"
#include "book/research_summary.h"
#include "catalog/book_badge.h"
#include "catalog/captions.h"
#include "catalog/picture_store.h"
#include "engine/core/log.h"
#include "engine/runtime/background_worker.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "frame/scene_flow.h"
#include "frame/screen_geometry.h"
#include "game/flight_controller.h"
#include "game/guidance_balloons.h"
#include "game/shutter.h"
#include "game/star_background.h"
#include "services/ad_pacer.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"

void GameScene::describe(eng::Schema<GameScene>& s) {
  describeCommon(s);
  s.field("panelLoading", &GameScene::panelLoading)
      .field("panelUI1", &GameScene::panelUI1)
      .field("panelUI2back", &GameScene::panelUI2back)
      .field("panelUI2", &GameScene::panelUI2)
      .field("panelUI3", &GameScene::panelUI3)
      .field("PanelBackConfirm", &GameScene::PanelBackConfirm)
      .field("panelBlackHole", &GameScene::panelBlackHole)
      .field("txtP3Title1", &GameScene::txtP3Title1)
      .field("txtP3Title2", &GameScene::txtP3Title2)
      .field("txtP3Title3", &GameScene::txtP3Title3)
      .field("recTpanelConsole", &GameScene::recTpanelConsole)
      .field("imgNew", &GameScene::imgNew)
      .field("imgFrame", &GameScene::imgFrame)
      .field("imgPicture", &GameScene::imgPicture)
      .field("recTarrowPanel", &GameScene::recTarrowPanel)
      .field("spaceCtrl", &GameScene::csSpaceCtrl)
      .field("gameCtrl", &GameScene::csGameCtrl)
      .field("csShutter", &GameScene::csShutter)
      .field("csSummary", &GameScene::csSummary)
      .field("csGaidanceCtrl", &GameScene::csGaidanceCtrl)
      .field("wakuX", &GameScene::wakuX)
      .field("wakuY", &GameScene::wakuY)
      .field("textLoading", &GameScene::textLoading);
  s.message("PushCamera", &GameScene::PushCamera)
      .message("PushBack2", &GameScene::PushBack2)
      .message("PushCamera2", &GameScene::PushCamera2)
      .message("PushSave", &GameScene::PushSave)
      .message("PushRetry", &GameScene::PushRetry)
      .message("PushBook", &GameScene::PushBook)
      .message("PushBack", &GameScene::PushBack)
      .message("PushBackOK", &GameScene::PushBackOK)
      .message("PushBackConfirmWinClose", &GameScene::PushBackConfirmWinClose)
      .message("PushSummary", &GameScene::PushSummary)
      .message("PushPMon", &GameScene::PushPMon)
      .message("PushPMoff", &GameScene::PushPMoff)
      .message("PushRetry2", &GameScene::PushRetry2);
}
PLOMET_COMPONENT(GameScene);

float GameScene::consoleHeight() const { return recTpanelConsole ? recTpanelConsole->rectSize().y : 0; }

void GameScene::stretchPanels(float down) {
  for (eng::Node* n : {panelUI1, panelUI2, panelUI3, panelUI2back}) {
    if (!n) continue;
    n->setOffsetMin({0, -down});
    n->setOffsetMax({0, 0});
  }
  if (panelBlackHole) {
    panelBlackHole->node()->setOffsetMin({0, -down});
    panelBlackHole->node()->setOffsetMax({0, 0});
  }
}

void GameScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kGame, .gameLayout = true});
  scrInfo.objectSounds = true;
  // The console hangs below the body; the body shrinks by its height and moves up clear of it.
  float h = consoleHeight();
  if (panelBody) {
    eng::Vec2 size = panelBody->sizeDelta();
    panelBody->setSizeDelta({size.x, size.y - h});
    panelBody->setAnchoredPosition({0, (h * panelBody->localScale().y + scrInfo.AdSize2) / 2});
  }
  stretchPanels(h);
  if (csSummary) csSummary->Init(scrInfo);
  float bodyHeight = panelBody ? panelBody->rectSize().y : 0;
  for (eng::Node* n : {imgFrame, recTarrowPanel}) {
    if (n) n->setAnchoredPosition({0, -bodyHeight / 2});
  }
  if (csGameCtrl) {
    csGameCtrl->Init(this, scrInfo, panelBody, h, csSpaceCtrl ? csSpaceCtrl->imageWidth : 0);
  }
  if (csShutter) csShutter->Init(scrInfo.cnvW, scrInfo.cnvH);
  disp(kFlightScreen);
  if (panelBlackHole) {
    ColBlackHole = panelBlackHole->color;
    panelBlackHole->node()->setActive(false);
  }
  lstPSub.clear();
  if (imgNew) imgNew->setActive(BookBadge::showsNew());
  if (panelLoading) panelLoading->setActive(false);
  if (csGaidanceCtrl) csGaidanceCtrl->Init(panelBody ? panelBody->rectSize().x : 0);
}

void GameScene::update() { controllerUpdate(); }

void GameScene::onBannerChanged() {
  if (adSize2Bk < 0) adSize2Bk = scrInfo.AdSize2;
  ScreenGeometry::setAdSize(scrInfo, banner);
  if (panelAd) panelAd->setSizeDelta({0, scrInfo.AdSize2});
  // The body keeps its start size; the screens reach down over the difference instead.
  float scale = panelBody ? panelBody->localScale().y : 1;
  float d = (adSize2Bk - scrInfo.AdSize2) / scale;
  stretchPanels(d + consoleHeight());
  if (csSummary) csSummary->setBottom(-d);
}

void GameScene::freePicture() {
  tex2D.reset();
  if (imgPicture) imgPicture->clearPicture();
}

void GameScene::disp(int no, bool isLoad) {
  if (no < kFlightScreen || no > kPhotoScreen) return;
  if (csGameCtrl) {
    if (no == kFlightScreen) csGameCtrl->dispRocket();
    if (no == kCameraScreen) csGameCtrl->hideRocket(isLoad);
    if (no == kPhotoScreen) csGameCtrl->saveRocket();
  }
  if (no != kPhotoScreen) freePicture();
  if (panelUI1) panelUI1->setActive(no == kFlightScreen);
  if (panelUI2) panelUI2->setActive(no == kCameraScreen);
  if (panelUI2back) panelUI2back->setActive(no == kCameraScreen);
  if (panelUI3) panelUI3->setActive(no == kPhotoScreen);
  if (PanelBackConfirm) PanelBackConfirm->setActive(false);
}

void GameScene::hideGuidanceBalloon() {
  if (csGaidanceCtrl) csGaidanceCtrl->HideIfDisplayed();
}

void GameScene::PushCamera() {
  if (csGaidanceCtrl) csGaidanceCtrl->toBalloon2();
  disp(kCameraScreen);
}

void GameScene::PushBack2() {
  hideGuidanceBalloon();
  if (csGaidanceCtrl) csGaidanceCtrl->toBalloon1();
  disp(kFlightScreen);
}

void GameScene::PushCamera2() {
  if (shooting_) return;  // one shot at a time; the button stays up while the Shutter runs
  shooting_ = true;
  if (csGaidanceCtrl) csGaidanceCtrl->dontDisplayForever(true);
  if (csGameCtrl) csGameCtrl->objectsRun(false);
  if (csSummary) csSummary->forceActive(false);
  startRoutine(shutterRoutine());
}

void GameScene::PushSave() {
  if (!tex2D || saving_) return;  // nothing taken, or a second tap while saving
  saving_ = true;
  startRoutine(dataSave());
}

void GameScene::PushRetry() { callInterstitial(kCameraScreen); }

void GameScene::PushBook() {
  hideGuidanceBalloon();
  isUpdateDisable = SceneFlow::fadeTo(SceneNames::kBook);
}

void GameScene::PushBack() {
  hideGuidanceBalloon();
  if (PanelBackConfirm) PanelBackConfirm->setActive(!PanelBackConfirm->activeSelf());
}

void GameScene::PushBackOK() {
  isUpdateDisable = SceneFlow::fadeThroughLoading(SceneNames::kTitle, SceneNames::kLoading);
}

void GameScene::PushBackConfirmWinClose() {
  if (PanelBackConfirm) PanelBackConfirm->setActive(false);
}

void GameScene::PushSummary() {
  hideGuidanceBalloon();
  if (!csSummary) return;
  csSummary->summaryDisp = !csSummary->summaryDisp;
  csSummary->setting();
}

void GameScene::PushPMon(std::string_view arg) {
  if (csGameCtrl) csGameCtrl->cameraModeZoomOn(Parse::numberOr(arg, 0.0f));
}

void GameScene::PushPMoff() {
  if (csGameCtrl) csGameCtrl->cameraModeZoomOff();
}

void GameScene::BlackHoleStart() {
  isBackKeyOffFlag = true;
  if (!panelBlackHole) return;
  panelBlackHole->color = eng::Color::clear();
  panelBlackHole->node()->setActive(true);
}

void GameScene::BlackHoleEffect() { startRoutine(BlackHoleEffect2()); }

eng::Routine GameScene::BlackHoleEffect2() {
  co_await eng::nextFrame();
  auto tint = [this](float t) {
    if (panelBlackHole) panelBlackHole->color = ColBlackHole * eng::Color{t, t, t, t};
  };
  float t = 0;
  tint(t);
  co_await eng::nextFrame();
  for (;;) {
    t += eng::gameTime().deltaTime / kDarkeningTime;
    if (t > 1) {
      isUpdateDisable = SceneFlow::loadNow(SceneNames::kGame);
      co_return;
    }
    tint(eng::clamp01(t));
    co_await eng::nextFrame();
  }
}

void GameScene::callInterstitial(int num) {
  bkGamenNumber = num;
  AdPacer* ads = AdPacer::findOrMake();
  if (ads && ads->IsReadyInterstitial()) {
    if (snd) snd->allStop();
    isPlayMusic = asBgm && asBgm->isPlaying();
    if (isPlayMusic) asBgm->pause();
    if (panelLoading) panelLoading->setActive(true);
    if (textLoading) textLoading->setActive(true);
    ads->callInterstitialAd(this, [this] { StartAdCallBack(); }, [this] { PushRetry2(); });
    return;
  }
  isPlayMusic = false;
  PushRetry2();
}

void GameScene::StartAdCallBack() {
  if (textLoading) textLoading->setActive(false);
}

void GameScene::PushRetry2() {
  if (isPlayMusic && asBgm) asBgm->play();
  if (panelLoading) panelLoading->setActive(false);
  if (csGameCtrl) csGameCtrl->objectsRun(true);
  if (csSummary) csSummary->forceActive(true);
  if (bkGamenNumber == kCameraScreen) disp(kCameraScreen, true);
  else if (bkGamenNumber == kFlightScreen) disp(kFlightScreen);
}

eng::Routine GameScene::shutterRoutine() {
  for (eng::Node* n : {imgFrame, recTarrowPanel}) {
    if (n) n->setActive(false);
  }
  co_await eng::endOfFrame();  // the picture shows neither the frame nor the arrow
  picShot();
  for (eng::Node* n : {imgFrame, recTarrowPanel}) {
    if (n) n->setActive(true);
  }
  getObjectsInShot(lstPSub);
  auto lines = Captions::commentary(lstPSub);
  eng::Text* titles[] = {txtP3Title1, txtP3Title2, txtP3Title3};
  for (std::size_t i = 0; i < 3; ++i) {
    if (titles[i]) titles[i]->setText(i < lines.size() ? lines[i] : "");
  }
  if (csShutter) {
    csShutter->shutterStart();
    while (csShutter->isIn()) co_await eng::nextFrame();
  }
  if (snd) snd->PlaySoundSE(SoundPlayer::_SE_FANFARE);
  if (csShutter) {
    while (csShutter->isWait()) co_await eng::nextFrame();
  }
  disp(kPhotoScreen);
  shooting_ = false;
  if (csShutter) {
    while (csShutter->isOut()) co_await eng::nextFrame();
    csShutter->shutterEnd();
  }
}

eng::Routine GameScene::dataSave() {
  co_await eng::endOfFrame();
  if (!tex2D) {
    saving_ = false;
    co_return;
  }
  // Encoding, scaling and the durable writes run on the worker, so the scene keeps its frames;
  // the book's state is set back on the main thread, even when this scene is gone by then.
  auto saved = std::make_shared<std::optional<bool>>();
  auto job = [picture = tex2D, subjects = lstPSub, saved]() -> eng::BackgroundWorker::Continuation {
    bool ok = PictureStore::save(*picture, subjects);
    return [ok, saved] {
      if (ok) BookBadge::setStatus(true);
      *saved = ok;
    };
  };
  if (eng::BackgroundWorker* worker = eng::runtime().worker) worker->post(std::move(job));
  else job()();
  while (!saved->has_value()) co_await eng::nextFrame();
  saving_ = false;
  if (!**saved) {
    // Nothing was stored: the photo screen stays, so the photo can still be saved again.
    eng::logError("The photo could not be saved");
    co_return;
  }
  if (imgNew) imgNew->setActive(true);
  callInterstitial(kFlightScreen);
}
