// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/s05_game.h"

#include <memory>
#include <optional>

#include "app/android_info.h"
#include "app/screen_geometry.h"
#include "app/sound_ctrl.h"
#include "book/summary_ctrl.h"
#include "catalog/app_define.h"
#include "engine/core/log.h"
#include "engine/runtime/background_worker.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/gaidance_ctrl.h"
#include "game/game_ctrl.h"
#include "game/shutter.h"
#include "game/space_ctrl.h"
#include "services/google_mobile_ads_client.h"
#include "sound/audio_source_node.h"
#include "sound/main_sound.h"

// Runs the game scene around disp(), which switches the flight, camera and photo screens for
// start(), the buttons and the routines. A shot goes from PushCamera2 through shutterRoutine,
// which fills tex2D and lstPSub and opens the photo screen; PushSave then hands both to dataSave.
// Retrying and a successful save meet in callInterstitial, which keeps the next screen in
// bkGamenNumber until PushRetry2 sets the objects running again and opens it. The flags shooting_
// and saving_ keep a second routine of the same kind from starting meanwhile.
void s05Game::describe(eng::Schema<s05Game>& s) {
  describeCommon(s);
  // The keys are separate from the member names: "spaceCtrl" and "gameCtrl" fill csSpaceCtrl and
  // csGameCtrl. Renaming a member must therefore leave its key as it is.
  s.field("panelLoading", &s05Game::panelLoading)
      .field("panelUI1", &s05Game::panelUI1)
      .field("panelUI2back", &s05Game::panelUI2back)
      .field("panelUI2", &s05Game::panelUI2)
      .field("panelUI3", &s05Game::panelUI3)
      .field("PanelBackConfirm", &s05Game::PanelBackConfirm)
      .field("panelBlackHole", &s05Game::panelBlackHole)
      .field("txtP3Title1", &s05Game::txtP3Title1)
      .field("txtP3Title2", &s05Game::txtP3Title2)
      .field("txtP3Title3", &s05Game::txtP3Title3)
      .field("recTpanelConsole", &s05Game::recTpanelConsole)
      .field("imgNew", &s05Game::imgNew)
      .field("imgFrame", &s05Game::imgFrame)
      .field("imgPicture", &s05Game::imgPicture)
      .field("recTarrowPanel", &s05Game::recTarrowPanel)
      .field("spaceCtrl", &s05Game::csSpaceCtrl)
      .field("gameCtrl", &s05Game::csGameCtrl)
      .field("csShutter", &s05Game::csShutter)
      .field("csSndCtrl", &s05Game::csSndCtrl)
      .field("csSummary", &s05Game::csSummary)
      .field("csGaidanceCtrl", &s05Game::csGaidanceCtrl)
      .field("wakuX", &s05Game::wakuX)
      .field("wakuY", &s05Game::wakuY)
      .field("textLoading", &s05Game::textLoading);
  s.message("PushCamera", &s05Game::PushCamera)
      .message("PushBack2", &s05Game::PushBack2)
      .message("PushCamera2", &s05Game::PushCamera2)
      .message("PushSave", &s05Game::PushSave)
      .message("PushRetry", &s05Game::PushRetry)
      .message("PushBook", &s05Game::PushBook)
      .message("PushBack", &s05Game::PushBack)
      .message("PushBackOK", &s05Game::PushBackOK)
      .message("PushBackConfirmWinClose", &s05Game::PushBackConfirmWinClose)
      .message("PushSummary", &s05Game::PushSummary)
      .message("PushPMon", &s05Game::PushPMon)
      .message("PushPMoff", &s05Game::PushPMoff)
      .message("PushRetry2", &s05Game::PushRetry2);
}
PLOMET_COMPONENT(s05Game);

// A scene without a console counts as height 0, so the layout sums below need no case of their
// own.
float s05Game::consoleHeight() const { return recTpanelConsole ? recTpanelConsole->rectSize().y : 0; }

void s05Game::stretchPanels(float down) {
  // The offsets are set outright, not added to, so repeated calls do not pile up: a call with 200
  // and then one with 250 leaves the bottom edge at -250. Missing panels are skipped.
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

void s05Game::start() {
  controllerStart({.bgmNo = AppDefine::Bgm_Game, .gameLayout = true});
  // Stored before scrInfo is passed to the summary and the flight controller further down.
  if (csSndCtrl) scrInfo.csSndCtrl = csSndCtrl;
  // The console hangs below the body; the body shrinks by its height and moves up clear of it.
  float h = consoleHeight();
  if (panelBody) {
    eng::Vec2 size = panelBody->sizeDelta();
    panelBody->setSizeDelta({size.x, size.y - h});
    // h is in the body's own units, so it is scaled before AdSize2 is added. With h 200, scale 0.5
    // and AdSize2 100 the body moves up by (100 + 100) / 2 = 100.
    panelBody->setAnchoredPosition({0, (h * panelBody->localScale().y + scrInfo.AdSize2) / 2});
  }
  stretchPanels(h);
  if (csSummary) csSummary->Init(scrInfo);
  // Read after the resize above, so the frame and the arrow panel are placed by the shortened
  // body: a height of 900 puts them at y -450.
  float bodyHeight = panelBody ? panelBody->rectSize().y : 0;
  for (eng::Node* n : {imgFrame, recTarrowPanel}) {
    if (n) n->setAnchoredPosition({0, -bodyHeight / 2});
  }
  if (csGameCtrl) {
    csGameCtrl->Init(this, scrInfo, panelBody, h, csSpaceCtrl ? csSpaceCtrl->imageWidth : 0);
  }
  if (csShutter) csShutter->Init(scrInfo.cnvW, scrInfo.cnvH);
  // Has to follow csGameCtrl->Init, because disp calls dispRocket on that controller.
  disp(kFlightScreen);
  if (panelBlackHole) {
    // Keeps the colour set in the scene as the end point of the darkening; BlackHoleStart later
    // overwrites the panel's own colour with clear.
    ColBlackHole = panelBlackHole->color;
    panelBlackHole->node()->setActive(false);
  }
  lstPSub.clear();
  if (imgNew) imgNew->setActive(AppFile::isDicNewDisp());
  if (panelLoading) panelLoading->setActive(false);
  if (csGaidanceCtrl) csGaidanceCtrl->Init(panelBody ? panelBody->rectSize().x : 0);
}

void s05Game::update() { controllerUpdate(); }

void s05Game::onBannerChanged() {
  // adSize2Bk starts at -1, so only the first banner change stores a value here: the size that
  // start() laid the body out with. It must be taken before the setAdSize call.
  if (adSize2Bk < 0) adSize2Bk = scrInfo.AdSize2;
  ScreenGeometry::setAdSize(scrInfo, googleMobileAdsClient);
  if (panelAd) panelAd->setSizeDelta({0, scrInfo.AdSize2});
  // The body keeps its start size; the screens reach down over the difference instead.
  float scale = panelBody ? panelBody->localScale().y : 1;
  // The difference is turned into body units. A start size of 100, a size of 60 now and a scale of
  // 2 give d = 20, so the panels reach 20 below the console; a banner larger than at the start
  // gives a negative d and pulls them up.
  float d = (adSize2Bk - scrInfo.AdSize2) / scale;
  stretchPanels(d + consoleHeight());
  if (csSummary) csSummary->setBottom(-d);
}

void s05Game::freePicture() {
  // Drops only this controller's share of the picture. A save already posted holds its own shared
  // pointer and can still read it.
  tex2D.reset();
  if (imgPicture) imgPicture->clearPicture();
}

void s05Game::disp(int no, bool isLoad) {
  // A number outside the three screens changes nothing, not even the confirmation panel.
  if (no < kFlightScreen || no > kPhotoScreen) return;
  if (csGameCtrl) {
    if (no == kFlightScreen) csGameCtrl->dispRocket();
    if (no == kCameraScreen) csGameCtrl->hideRocket(isLoad);
    if (no == kPhotoScreen) csGameCtrl->saveRocket();
  }
  // The picture lives only as long as the photo screen; on the other screens tex2D is empty, and
  // PushSave then does nothing.
  if (no != kPhotoScreen) freePicture();
  if (panelUI1) panelUI1->setActive(no == kFlightScreen);
  if (panelUI2) panelUI2->setActive(no == kCameraScreen);
  if (panelUI2back) panelUI2back->setActive(no == kCameraScreen);
  if (panelUI3) panelUI3->setActive(no == kPhotoScreen);
  // An open back confirmation does not survive a screen change.
  if (PanelBackConfirm) PanelBackConfirm->setActive(false);
}

void s05Game::hideGuidanceBalloon() {
  if (csGaidanceCtrl) csGaidanceCtrl->HideIfDisplayed();
}

void s05Game::PushCamera() {
  if (csGaidanceCtrl) csGaidanceCtrl->toBalloon2();
  disp(kCameraScreen);
}

void s05Game::PushBack2() {
  hideGuidanceBalloon();
  if (csGaidanceCtrl) csGaidanceCtrl->toBalloon1();
  disp(kFlightScreen);
}

void s05Game::PushCamera2() {
  if (shooting_) return;  // one shot at a time; the button stays up while the shutter runs
  shooting_ = true;
  if (csGaidanceCtrl) csGaidanceCtrl->dontDisplayForever(true);
  // The objects and the summary stay off through the photo screen; PushRetry2 turns both on again,
  // so every way out of that screen has to end there.
  if (csGameCtrl) csGameCtrl->objectsRun(false);
  if (csSummary) csSummary->forceActive(false);
  startRoutine(shutterRoutine());
}

void s05Game::PushSave() {
  if (!tex2D || saving_) return;  // nothing taken, or a second tap while saving
  saving_ = true;
  startRoutine(dataSave());
}

// Goes back to the camera screen, by way of an interstitial if one is ready; the taken picture is
// dropped when disp runs.
void s05Game::PushRetry() { callInterstitial(kCameraScreen); }

void s05Game::PushBook() {
  hideGuidanceBalloon();
  isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Book);
}

void s05Game::PushBack() {
  hideGuidanceBalloon();
  if (PanelBackConfirm) PanelBackConfirm->setActive(!PanelBackConfirm->activeSelf());
}

void s05Game::PushBackOK() {
  isUpdateDisable = AndroidInfo::goSceneForceArgSave(AppDefine::Scene_Title, AppDefine::Scene_Loading);
}

void s05Game::PushBackConfirmWinClose() {
  if (PanelBackConfirm) PanelBackConfirm->setActive(false);
}

void s05Game::PushSummary() {
  hideGuidanceBalloon();
  if (!csSummary) return;
  csSummary->summaryDisp = !csSummary->summaryDisp;
  csSummary->setting();
}

void s05Game::PushPMon(std::string_view arg) {
  if (csGameCtrl) csGameCtrl->cameraModeZoomOn(AndroidInfo::tryParse(arg, 0.0f));
}

void s05Game::PushPMoff() {
  if (csGameCtrl) csGameCtrl->cameraModeZoomOff();
}

void s05Game::BlackHoleStart() {
  // Set ahead of the panel check, so the back key is off even in a scene without a darkening
  // panel.
  isBackKeyOffFlag = true;
  if (!panelBlackHole) return;
  // Cleared before the panel is activated, otherwise it could show its full colour at once instead
  // of fading in.
  panelBlackHole->color = eng::Color::clear();
  panelBlackHole->node()->setActive(true);
}

void s05Game::BlackHoleEffect() { startRoutine(BlackHoleEffect2()); }

eng::Routine s05Game::BlackHoleEffect2() {
  co_await eng::nextFrame();
  auto tint = [this](float t) {
    // All four components are scaled, alpha included: t = 0 is fully transparent, t = 0.5 turns an
    // alpha of 0.8 into 0.4, and t = 1 gives the scene's colour.
    if (panelBlackHole) panelBlackHole->color = ColBlackHole * eng::Color{t, t, t, t};
  };
  float t = 0;
  tint(t);
  co_await eng::nextFrame();
  for (;;) {
    // Frame time divided by the 3 seconds: a frame of 0.03 s adds 0.01, so about 100 such frames
    // darken the screen. The count runs without a panel too, so the scene change still comes.
    t += eng::gameTime().deltaTime / kDarkeningTime;
    if (t > 1) {
      isUpdateDisable = AndroidInfo::goSceneDirect(AppDefine::Scene_Game);
      co_return;
    }
    tint(eng::clamp01(t));
    co_await eng::nextFrame();
  }
}

void s05Game::callInterstitial(int num) {
  // Stored first because the screen is opened later, in PushRetry2, which takes no argument.
  bkGamenNumber = num;
  if (googleMobileAdsClient && googleMobileAdsClient->IsReadyInterstitial()) {
    if (snd) snd->allStop();
    // Remembers whether the music was playing, so PushRetry2 restarts only what was paused here.
    isPlayMusic = asBgm && asBgm->isPlaying();
    if (isPlayMusic) asBgm->pause();
    if (panelLoading) panelLoading->setActive(true);
    if (textLoading) textLoading->setActive(true);
    // Both callbacks are in place before the ad is requested.
    googleMobileAdsClient->StartAdCallBackAction = [this] { StartAdCallBack(); };
    googleMobileAdsClient->EndAdCallBackAction = [this] { EndAdCallBack(); };
    googleMobileAdsClient->callInterstitialAd();
    return;
  }
  // Clears what an earlier ad may have left, so PushRetry2 does not start music that was not
  // paused this time.
  isPlayMusic = false;
  PushRetry2();
}

void s05Game::StartAdCallBack() {
  // Only the text goes; panelLoading stays up until PushRetry2 takes it down.
  if (textLoading) textLoading->setActive(false);
}

void s05Game::PushRetry2() {
  if (isPlayMusic && asBgm) asBgm->play();
  if (panelLoading) panelLoading->setActive(false);
  if (csGameCtrl) csGameCtrl->objectsRun(true);
  if (csSummary) csSummary->forceActive(true);
  // Passes isLoad as true, which disp hands on to hideRocket; opening the camera from the flight
  // screen passes false.
  if (bkGamenNumber == kCameraScreen) disp(kCameraScreen, true);
  else if (bkGamenNumber == kFlightScreen) disp(kFlightScreen);
}

eng::Routine s05Game::shutterRoutine() {
  for (eng::Node* n : {imgFrame, recTarrowPanel}) {
    if (n) n->setActive(false);
  }
  co_await eng::endOfFrame();  // the picture shows neither the frame nor the arrow
  // Taken before shutterStart, so the closing shutter is not in the picture either.
  picShot();
  for (eng::Node* n : {imgFrame, recTarrowPanel}) {
    if (n) n->setActive(true);
  }
  // The same list gives the titles below and is saved with the picture by dataSave.
  getObjectsInShot(lstPSub);
  auto lines = AppFile::makeCommentary(lstPSub);
  eng::Text* titles[] = {txtP3Title1, txtP3Title2, txtP3Title3};
  for (std::size_t i = 0; i < 3; ++i) {
    // Unused titles are emptied, so two lines of commentary leave no third line from the photo
    // before.
    if (titles[i]) titles[i]->setText(i < lines.size() ? lines[i] : "");
  }
  if (csShutter) {
    csShutter->shutterStart();
    while (csShutter->isIn()) co_await eng::nextFrame();
  }
  if (snd) snd->PlaySoundSE(mainSound::_SE_FANFARE);
  if (csShutter) {
    while (csShutter->isWait()) co_await eng::nextFrame();
  }
  // Switched after the closing and the wait, before the opening starts, so the change of screens
  // happens behind the closed shutter. Without a shutter the loops are skipped and it happens at
  // once.
  disp(kPhotoScreen);
  shooting_ = false;
  if (csShutter) {
    while (csShutter->isOut()) co_await eng::nextFrame();
    csShutter->shutterEnd();
  }
}

eng::Routine s05Game::dataSave() {
  co_await eng::endOfFrame();
  // A screen change during the awaited frame may have dropped the picture. saving_ must be reset
  // here, or PushSave would refuse every later tap.
  if (!tex2D) {
    saving_ = false;
    co_return;
  }
  // Encoding, scaling and the durable writes run on the worker, so the scene keeps its frames;
  // the book's state is set back on the main thread, even when this scene is gone by then.
  auto saved = std::make_shared<std::optional<bool>>();
  // The job captures the picture pointer and a copy of the subjects, not this controller, so it
  // does not depend on the scene still being there. The result comes back through the shared
  // `saved`, which stays empty until the continuation has run.
  auto job = [picture = tex2D, subjects = lstPSub, saved]() -> eng::BackgroundWorker::Continuation {
    bool ok = AppFile::PictureFileSave(*picture, subjects);
    return [ok, saved] {
      if (ok) AppFile::setDicNewDisp_Status(true);
      *saved = ok;
    };
  };
  // Without a worker, the first call does the saving and the second runs the returned
  // continuation, so `saved` is filled before the loop below tests it.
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
  // Only a stored photo leads back to the flight.
  callInterstitial(kFlightScreen);
}
