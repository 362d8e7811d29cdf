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

// Runs the game scene: it lays the body out between console and banner, switches the flight,
// camera and photo screens, and spreads the longer steps over several frames as routines. A photo
// goes from PushCamera2 through shutterRoutine to the photo screen, where PushSave or PushRetry
// leads into offerInterstitial and from there to resumePlay, which picks the next screen.
// PushCamera2 stops the space objects and resumePlay sets them running again, so the paths out of
// a photo have to end there. The flags shooting_ and saving_ keep a second shot or save from
// starting while one is under way.
void GameScene::describe(eng::Schema<GameScene>& s) {
  describeCommon(s);
  s.field("panelLoading", &GameScene::panelLoading)
      .field("flightPanel", &GameScene::flightPanel)
      .field("cameraBackPanel", &GameScene::cameraBackPanel)
      .field("cameraPanel", &GameScene::cameraPanel)
      .field("photoPanel", &GameScene::photoPanel)
      .field("backConfirm", &GameScene::backConfirm)
      .field("blackHoleShade", &GameScene::blackHoleShade)
      .field("photoTitle1", &GameScene::photoTitle1)
      .field("photoTitle2", &GameScene::photoTitle2)
      .field("photoTitle3", &GameScene::photoTitle3)
      .field("console", &GameScene::console)
      .field("newBadge", &GameScene::newBadge)
      .field("viewfinder", &GameScene::viewfinder)
      .field("photoImage", &GameScene::photoImage)
      .field("arrowPanel", &GameScene::arrowPanel)
      .field("starBackground", &GameScene::starBackground)
      .field("flight", &GameScene::flight)
      .field("shutter", &GameScene::shutter)
      .field("summary", &GameScene::summary)
      .field("guidance", &GameScene::guidance)
      .field("viewfinderBorderX", &GameScene::viewfinderBorderX)
      .field("viewfinderBorderY", &GameScene::viewfinderBorderY)
      .field("loadingText", &GameScene::loadingText);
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
      .message("PushPMoff", &GameScene::PushPMoff);
}
PLOMET_COMPONENT(GameScene);

float GameScene::consoleHeight() const { return console ? console->rectSize().y : 0; }

// The offsets are set outright, not added to, so repeated calls do not pile up. A larger `down`
// lowers the bottom edges while the top edges stay at 0.
void GameScene::stretchPanels(float down) {
  for (eng::Node* n : {flightPanel, cameraPanel, photoPanel, cameraBackPanel}) {
    if (!n) continue;
    n->setOffsetMin({0, -down});
    n->setOffsetMax({0, 0});
  }
  if (blackHoleShade) {
    blackHoleShade->node()->setOffsetMin({0, -down});
    blackHoleShade->node()->setOffsetMax({0, 0});
  }
}

void GameScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kGame, .gameLayout = true});
  scrInfo.objectSounds = true;
  // Has to come before flight->Init, which is handed the body and needs it at its final size.
  fitAroundConsole();
  if (summary) summary->Init(scrInfo);
  if (flight) {
    flight->Init(this, scrInfo, panelBody, consoleHeight(), starBackground ? starBackground->imageWidth : 0);
  }
  if (shutter) shutter->Init(scrInfo.cnvW, scrInfo.cnvH);
  showScreen(kFlightScreen);
  if (blackHoleShade) {
    // The scene's own colour is kept here because blackHoleCaptureBegins overwrites it with clear;
    // darkening later fades towards this copy.
    shadeColor = blackHoleShade->color;
    blackHoleShade->node()->setActive(false);
  }
  photoSubjects.clear();
  if (newBadge) newBadge->setActive(BookBadge::showsNew());
  if (panelLoading) panelLoading->setActive(false);
  if (guidance) guidance->Init(panelBody ? panelBody->rectSize().x : 0);
}

// The console's height is taken off the size the body has at the moment, so a second call without
// a fresh layout in between would shrink it twice.
void GameScene::fitAroundConsole() {
  // The console hangs below the body; the body shrinks by its height and moves up clear of it.
  float h = consoleHeight();
  if (panelBody) {
    eng::Vec2 size = panelBody->sizeDelta();
    panelBody->setSizeDelta({size.x, size.y - h});
    // The body's centre rises by half of what lies below it. The console's height is in body units
    // and is scaled first: height 200 at scale 1.5 with a banner of 100 gives (300 + 100) / 2 =
    // 200.
    panelBody->setAnchoredPosition({0, (h * panelBody->localScale().y + scrInfo.AdSize2) / 2});
  }
  stretchPanels(h);
  // Read after the body has shrunk, so the viewfinder and the arrow panel are placed by the
  // reduced height: 1000 puts them at -500.
  float bodyHeight = panelBody ? panelBody->rectSize().y : 0;
  for (eng::Node* n : {viewfinder, arrowPanel}) {
    if (n) n->setAnchoredPosition({0, -bodyHeight / 2});
  }
}

void GameScene::update() {
  if (!controllerUpdate()) return;
  // Space is the shutter while the camera screen shows.
  if (eng::runtime().input.keyDown(eng::InputKey::space) && cameraPanel && cameraPanel->activeInHierarchy()) {
    PushCamera2();
  }
}

void GameScene::onScreenChanged() {
  // Laid out afresh for the new window with the banner as it is now, as at start; the flight,
  // the camera and the photo on screen go on as they were.
  SceneController::onScreenChanged();
  // The new layout already allows for the present banner, so later banner changes are measured
  // from this height.
  startBannerHeight = scrInfo.AdSize2;
  fitAroundConsole();
  if (summary) summary->setBottom(0);
  if (flight) flight->fitBody(panelBody);
}

void GameScene::onBannerChanged() {
  // A negative value means no height has been noted yet. It is taken before setAdSize, so that the
  // difference below compares the old banner with the new one.
  if (startBannerHeight < 0) startBannerHeight = scrInfo.AdSize2;
  ScreenGeometry::setAdSize(scrInfo, banner);
  if (panelAd) panelAd->setSizeDelta({0, scrInfo.AdSize2});
  // The body keeps its start size; the screens reach down over the difference instead.
  float scale = panelBody ? panelBody->localScale().y : 1;
  // Dividing by the scale turns the difference into body units. A banner growing from 0 to 100 at
  // scale 2 gives d = -50: with a console of 200 the panels reach down 150, and the summary's
  // bottom goes to 50.
  float d = (startBannerHeight - scrInfo.AdSize2) / scale;
  stretchPanels(d + consoleHeight());
  if (summary) summary->setBottom(-d);
}

void GameScene::freePicture() {
  // Only this scene's share is dropped; a save still running holds its own and keeps the picture
  // alive until it is done.
  takenPicture.reset();
  if (photoImage) photoImage->clearPicture();
}

void GameScene::showScreen(int screen, bool restoreCamera) {
  if (screen < kFlightScreen || screen > kPhotoScreen) return;
  if (flight) {
    if (screen == kFlightScreen) flight->toFlightScreen();
    if (screen == kCameraScreen) flight->toCameraScreen(restoreCamera);
    // Entering the photo screen notes the camera, which is what restoreCamera brings back when
    // play returns to the camera screen.
    if (screen == kPhotoScreen) flight->saveCamera();
  }
  // Leaving the photo screen drops the picture, after which PushSave does nothing until another is
  // taken.
  if (screen != kPhotoScreen) freePicture();
  if (flightPanel) flightPanel->setActive(screen == kFlightScreen);
  if (cameraPanel) cameraPanel->setActive(screen == kCameraScreen);
  if (cameraBackPanel) cameraBackPanel->setActive(screen == kCameraScreen);
  if (photoPanel) photoPanel->setActive(screen == kPhotoScreen);
  if (backConfirm) backConfirm->setActive(false);
}

void GameScene::hideGuidanceBalloon() {
  if (guidance) guidance->hideIfShown();
}

void GameScene::PushCamera() {
  if (guidance) guidance->toCameraScreen();
  showScreen(kCameraScreen);
}

void GameScene::PushBack2() {
  hideGuidanceBalloon();
  if (guidance) guidance->toFlightScreen();
  showScreen(kFlightScreen);
}

void GameScene::PushCamera2() {
  if (shooting_) return;  // one shot at a time; the button stays up while the Shutter runs
  shooting_ = true;
  if (guidance) guidance->endGuidance(true);
  // The objects stay stopped through the shutter, the photo screen and an interstitial, until
  // resumePlay.
  if (flight) flight->setObjectsRunning(false);
  if (summary) summary->forceActive(false);
  startRoutine(shutterRoutine());
}

void GameScene::PushSave() {
  if (!takenPicture || saving_) return;  // nothing taken, or a second tap while saving
  saving_ = true;
  startRoutine(savePhoto());
}

void GameScene::PushRetry() { offerInterstitial(kCameraScreen); }

void GameScene::PushBook() {
  if (isUpdateDisable) return;  // on its way out already
  hideGuidanceBalloon();
  // The flag takes the result of the fade, so if that is false the button can be pressed again.
  isUpdateDisable = SceneFlow::fadeTo(SceneNames::kBook);
}

void GameScene::PushBack() {
  hideGuidanceBalloon();
  if (backConfirm) backConfirm->setActive(!backConfirm->activeSelf());
}

void GameScene::PushBackOK() {
  if (isUpdateDisable) return;
  isUpdateDisable = SceneFlow::fadeThroughLoading(SceneNames::kTitle, SceneNames::kLoading);
}

void GameScene::PushBackConfirmWinClose() {
  if (backConfirm) backConfirm->setActive(false);
}

void GameScene::PushSummary() {
  hideGuidanceBalloon();
  if (!summary) return;
  summary->summaryDisp = !summary->summaryDisp;
  summary->setting();
}

void GameScene::PushPMon(std::string_view arg) {
  // Text that cannot be read as a number gives a rate of 0.
  if (flight) flight->startZoom(Parse::numberOr(arg, 0.0f));
}

void GameScene::PushPMoff() {
  if (flight) flight->stopZoom();
}

void GameScene::blackHoleCaptureBegins() {
  // Set before the check for the shade, so the back key stops even in a scene without one.
  backKeyOff = true;
  if (!blackHoleShade) return;
  // Cleared before the node is switched on, so the shade does not flash up in its full colour.
  blackHoleShade->color = eng::Color::clear();
  blackHoleShade->node()->setActive(true);
}

void GameScene::darkenAndRestart() { startRoutine(darkening()); }

eng::Routine GameScene::darkening() {
  co_await eng::nextFrame();
  // Scales all four channels, alpha included, so the shade grows from nothing to the scene's
  // colour.
  auto tint = [this](float t) {
    if (blackHoleShade) blackHoleShade->color = shadeColor * eng::Color{t, t, t, t};
  };
  float t = 0;
  tint(t);
  co_await eng::nextFrame();
  for (;;) {
    // The share of the darkening time that has passed: after 1.5 of the 3 seconds t is 0.5 and the
    // shade is at half strength. Past 1 the scene is loaded anew and the routine ends.
    t += eng::gameTime().deltaTime / kDarkeningTime;
    if (t > 1) {
      isUpdateDisable = SceneFlow::loadNow(SceneNames::kGame);
      co_return;
    }
    tint(eng::clamp01(t));
    co_await eng::nextFrame();
  }
}

void GameScene::offerInterstitial(int screenAfter) {
  // Stored first, because resumePlay reads it whether or not an interstitial comes.
  screenAfterAd = screenAfter;
  AdPacer* ads = AdPacer::findOrMake();
  if (ads && ads->IsReadyInterstitial()) {
    if (snd) snd->allStop();
    // Noted before the pause, so music that was not playing is not started by resumePlay.
    musicWasPlaying = asBgm && asBgm->isPlaying();
    if (musicWasPlaying) asBgm->pause();
    if (panelLoading) panelLoading->setActive(true);
    if (loadingText) loadingText->setActive(true);
    ads->callInterstitialAd(this, [this] { adShown(); }, [this] { resumePlay(); });
    return;
  }
  // Clears what an earlier interstitial may have left, so resumePlay does not call play on the
  // music without a pause before it.
  musicWasPlaying = false;
  resumePlay();
}

void GameScene::adShown() {
  if (loadingText) loadingText->setActive(false);
}

void GameScene::resumePlay() {
  if (musicWasPlaying && asBgm) asBgm->play();
  if (panelLoading) panelLoading->setActive(false);
  if (flight) flight->setObjectsRunning(true);
  if (summary) summary->forceActive(true);
  // The camera returns to where the photo was taken. A value that is neither the camera nor the
  // flight screen leaves the screen as it is.
  if (screenAfterAd == kCameraScreen) showScreen(kCameraScreen, true);
  else if (screenAfterAd == kFlightScreen) showScreen(kFlightScreen);
}

eng::Routine GameScene::shutterRoutine() {
  for (eng::Node* n : {viewfinder, arrowPanel}) {
    if (n) n->setActive(false);
  }
  co_await eng::endOfFrame();  // the picture shows neither the frame nor the arrow
  takePicture();
  for (eng::Node* n : {viewfinder, arrowPanel}) {
    if (n) n->setActive(true);
  }
  // Nothing waits between the picture and this call, so the list is gathered in the same step as
  // the picture it describes.
  subjectsInShot(photoSubjects);
  auto lines = Captions::commentary(photoSubjects);
  eng::Text* titles[] = {photoTitle1, photoTitle2, photoTitle3};
  for (std::size_t i = 0; i < 3; ++i) {
    // Titles without a line are blanked, or they would keep the text of the photo before: with one
    // line, the second and third are emptied.
    if (titles[i]) titles[i]->setText(i < lines.size() ? lines[i] : "");
  }
  if (shutter) {
    shutter->shutterStart();
    while (shutter->stepClosing()) co_await eng::nextFrame();
  }
  if (snd) snd->PlaySoundSE(SoundPlayer::_SE_FANFARE);
  if (shutter) {
    while (shutter->stepClosed()) co_await eng::nextFrame();
  }
  // The screens change while the shutter is closed, between stepClosed and stepOpening, so the
  // swap happens behind it.
  showScreen(kPhotoScreen);
  // Released only once the photo screen is up. The camera panel is off by then, so Space cannot
  // start another shot during the opening.
  shooting_ = false;
  if (shutter) {
    while (shutter->stepOpening()) co_await eng::nextFrame();
    shutter->shutterEnd();
  }
}

eng::Routine GameScene::savePhoto() {
  co_await eng::endOfFrame();
  // The picture may have gone since the tap, as a screen change before the end of the frame frees
  // it.
  if (!takenPicture) {
    saving_ = false;
    co_return;
  }
  // Encoding, scaling and the durable writes run on the worker, so the scene keeps its frames;
  // the book's state is set back on the main thread, even when this scene is gone by then.
  auto saved = std::make_shared<std::optional<bool>>();
  // The job takes a share of the picture and a copy of the subjects, so it does not depend on this
  // scene's members while it runs.
  auto job = [picture = takenPicture, subjects = photoSubjects,
              saved]() -> eng::BackgroundWorker::Continuation {
    bool ok = PictureStore::save(*picture, subjects);
    // The result is written in the continuation, not in the job itself, so `saved` is filled on
    // the same thread that waits for it below.
    return [ok, saved] {
      if (ok) BookBadge::setStatus(true);
      *saved = ok;
    };
  };
  // Without a worker the save and its continuation both run here at once, and the wait that
  // follows ends without losing a frame.
  if (eng::BackgroundWorker* worker = eng::runtime().worker) worker->post(std::move(job));
  else job()();
  while (!saved->has_value()) co_await eng::nextFrame();
  saving_ = false;
  // The first star reaches the optional, the second its value, which is there because the wait has
  // ended.
  if (!**saved) {
    // Nothing was stored: the photo screen stays, so the photo can still be saved again.
    eng::logError("The photo could not be saved");
    co_return;
  }
  if (newBadge) newBadge->setActive(true);
  offerInterstitial(kFlightScreen);
}
