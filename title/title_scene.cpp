// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/title_scene.h"

#include "base/dev_mode.h"
#include "base/language.h"
#include "base/scene_names.h"
#include "catalog/object_queues.h"
#include "catalog/picture_store.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/time/wall_clock.h"
#include "frame/scene_flow.h"
#include "services/ad_pacer.h"
#include "services/link_settings.h"
#include "services/notice_dialog.h"
#include "services/parental_gate.h"
#include "services/remote_fetch_for.h"
#include "services/remote_settings.h"
#include "services/share_links.h"
#include "sound/audio_source_node.h"
#include "sound/sound_player.h"
#include "sound/sound_switches.h"
#include "title/review_request.h"
#include "widgets/sliding_knob.h"

// Runs the title menu: button messages open and close windows, flip the stored switches, open
// links or fade to another scene. start() sets everything to its first state and begins a fetch of
// the remote settings; update() only times that wait, and endSettingsWait() then decides what else
// appears. Scene changes and quitting share isUpdateDisable, which makes later taps on the scene
// buttons do nothing. Erasing the pictures and the quit window's yes pass through ParentalGate
// first, as do the maker, picture-book and review links.
void TitleScene::describe(eng::Schema<TitleScene>& s) {
  describeCommon(s);
  s.field("makerButton", &TitleScene::makerButton)
      .field("shareButton", &TitleScene::shareButton)
      .field("pictureBookButton", &TitleScene::pictureBookButton)
      .field("settingsWindow", &TitleScene::settingsWindow)
      .field("creditsWindow", &TitleScene::creditsWindow)
      .field("resetWindow", &TitleScene::resetWindow)
      .field("resetDoneSign", &TitleScene::resetDoneSign)
      .field("resetDoneSound", &TitleScene::resetDoneSound)
      .field("shareWindow", &TitleScene::shareWindow)
      .field("reviewWindow", &TitleScene::reviewWindow)
      .field("quitWindow", &TitleScene::quitWindow)
      .field("effectsSwitch", &TitleScene::effectsSwitch)
      .field("musicSwitch", &TitleScene::musicSwitch)
      .field("devModeSwitch", &TitleScene::devModeSwitch)
      .field("noticeDialog", &TitleScene::noticeDialog);
  s.message("PushSpace", &TitleScene::PushSpace)
      .message("PushDic", &TitleScene::PushDic)
      .message("PushBack", &TitleScene::PushBack)
      .message("PushSetting", &TitleScene::PushSetting)
      .message("PushSettingWinClose", &TitleScene::PushSettingWinClose)
      .message("PushCredit", &TitleScene::PushCredit)
      .message("PushCreditWinClose", &TitleScene::PushCreditWinClose)
      .message("PushDicReset", &TitleScene::PushDicReset)
      .message("PushDicResetWinClose", &TitleScene::PushDicResetWinClose)
      .message("PushDicResetRun", &TitleScene::PushDicResetRun)
      .message("PushSE", &TitleScene::PushSE)
      .message("PushBGM", &TitleScene::PushBGM)
      .message("PushTestMode", &TitleScene::PushTestMode)
      .message("PushTarvic", &TitleScene::PushTarvic)
      .message("PushPictureBook", &TitleScene::PushPictureBook)
      .message("PushLine", &TitleScene::PushLine)
      .message("PushLineWinClose", &TitleScene::PushLineWinClose)
      .message("PushQuitRun", &TitleScene::PushQuitRun)
      .message("PushQuitWinClose", &TitleScene::PushQuitWinClose)
      .message("PushLW_COPY", &TitleScene::PushLW_COPY)
      .message("PushLW_LIntro", &TitleScene::PushLW_LIntro)
      .message("PushLW_LFriend", &TitleScene::PushLW_LFriend)
      .message("PushLW_TW", &TitleScene::PushLW_TW)
      .message("PushLW_FB", &TitleScene::PushLW_FB)
      .message("PushLW_INSTA", &TitleScene::PushLW_INSTA)
      .message("PushReviewDialogOpen", &TitleScene::PushReviewDialogOpen)
      .message("CallReviewDialog", &TitleScene::CallReviewDialog)
      .message("PushReviewDialogClose", &TitleScene::PushReviewDialogClose)
      .message("PushReviewNo", &TitleScene::PushReviewNo)
      .message("PushReviewYes", &TitleScene::PushReviewYes);
}
PLOMET_COMPONENT(TitleScene);

namespace {
// Window and button fields may be unset in the scene data; a null node is passed over, so callers
// need no check of their own.
void setActive(eng::Node* n, bool active) {
  if (n) n->setActive(active);
}
bool isOpen(const eng::Node* n) { return n && n->activeSelf(); }
}  // namespace

void TitleScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kTitle});
  // The shooting star's slow swing never stops; half the frames show it as well.
  eng::runtime().pacer.capIdleRate(kIdleFramesPerSecond);

  effectsSetting = SoundSwitches::effects();
  if (snd) snd->setSound(effectsSetting);
  musicSetting = SoundSwitches::music();
  if (effectsSwitch) effectsSwitch->place(SoundSwitches::isOn(effectsSetting));
  if (musicSwitch) musicSwitch->place(SoundSwitches::isOn(musicSetting));
  if (devModeSwitch) {
    devModeSwitch->node()->setActive(DevMode::kOfferedOnTitle);
    devModeSwitch->place(DevMode::isOn());
  }

  // Put away here whatever state the scene data left them in, so that closeOpenWindow() finds
  // nothing open at the start.
  setActive(settingsWindow, false);
  setActive(creditsWindow, false);
  setActive(resetWindow, false);
  setActive(resetDoneSign, false);
  setActive(shareWindow, false);
  setActive(reviewWindow, false);
  setActive(quitWindow, false);
  setActive(noticeDialog, false);
  // A button that has nowhere to go is not shown; the picture-book site waits for the
  // remote settings.
  setActive(makerButton, !LinkSettings::current().maker.empty());
  // Stays hidden until endSettingsWait() finds that all its conditions hold.
  setActive(pictureBookButton, false);

  FirstObjects::queueOnce();

  // The counter and flag are set before the fetch begins. endSettingsWait() returns at once while
  // the flag is false, so an answer arriving during the call itself would otherwise be lost.
  settingsWaited = 0;
  waitingForSettings = true;
  fetchRemoteSettingsFor(this, &TitleScene::endSettingsWait);
}

void TitleScene::update() {
  // While controllerUpdate() answers false, the time-out does not advance either.
  if (!controllerUpdate()) return;
  if (waitingForSettings) {
    settingsWaited += eng::gameTime().deltaTime;
    if (settingsWaited > kRemoteSettingsWaitSeconds) endSettingsWait();
  }
}

// A scene on its way out asks for no other: a second tap would overwrite where it came from.
void TitleScene::PushSpace() {
  if (isUpdateDisable) return;
  // The flag takes fadeTo's answer: if the fade is refused, the buttons stay usable.
  isUpdateDisable = SceneFlow::fadeTo(SceneNames::kChoice);
}

void TitleScene::PushDic() {
  if (isUpdateDisable) return;
  isUpdateDisable = SceneFlow::fadeTo(SceneNames::kBook);
}

void TitleScene::PushSetting() { setActive(settingsWindow, true); }
void TitleScene::PushSettingWinClose() { setActive(settingsWindow, false); }

void TitleScene::PushCredit() { setActive(creditsWindow, true); }
void TitleScene::PushCreditWinClose() { setActive(creditsWindow, false); }

// The reset window takes the place of the settings window rather than lying over it;
// PushDicResetWinClose() swaps them back.
void TitleScene::PushDicReset() {
  setActive(settingsWindow, false);
  setActive(resetWindow, true);
}

void TitleScene::PushDicResetWinClose() {
  setActive(resetWindow, false);
  setActive(settingsWindow, true);
}

void TitleScene::PushDicResetRun() {
  // Closed before the gate is asked, so the player is back at the settings window whether the gate
  // is passed or not.
  PushDicResetWinClose();
  // Erasing every picture cannot be undone: a grown-up confirms it.
  ParentalGate::guard([this] {
    PictureStore::eraseAll();
    // A child sees and hears that the book is empty now.
    setActive(resetDoneSign, false);
    // Switched off and on again, so that a sign still active from an earlier reset is activated
    // anew.
    setActive(resetDoneSign, true);
    if (snd) snd->PlaySoundSE2(resetDoneSound);
  });
}

void TitleScene::PushSE() {
  effectsSetting = SoundSwitches::toggled(effectsSetting);
  SoundSwitches::setEffects(effectsSetting);
  if (snd) snd->setSound(effectsSetting);
  PushBtnSound();  // heard only when the effects were just switched on
  if (effectsSwitch) effectsSwitch->slide(SoundSwitches::isOn(effectsSetting));
}

void TitleScene::PushBGM() {
  musicSetting = SoundSwitches::toggled(musicSetting);
  // Without a music source the choice is still flipped and stored below; only the playback step is
  // skipped.
  if (asBgm) {
    if (SoundSwitches::isOn(musicSetting)) {
      // Carry on where the music stopped; a source that never played starts from the top.
      asBgm->unPause();
      if (!asBgm->isPlaying()) asBgm->play();
    } else {
      asBgm->pause();
    }
  }
  SoundSwitches::setMusic(musicSetting);
  SoundSwitches::applyMusicVolume(asBgm, musicSetting);
  PushBtnSound();
  if (musicSwitch) musicSwitch->slide(SoundSwitches::isOn(musicSetting));
}

void TitleScene::PushTestMode() {
  // The lines below ask DevMode again instead of keeping the flipped value, so the knob and the
  // banner follow the state DevMode really holds.
  DevMode::set(!DevMode::isOn());
  PushBtnSound();
  if (devModeSwitch) devModeSwitch->slide(DevMode::isOn());
  if (AdPacer* ads = AdPacer::findOrMake()) {
    if (DevMode::isOn()) ads->hideBanner();
    else ads->showBanner();
  }
}

void TitleScene::PushTarvic() {
  const std::string& maker = LinkSettings::current().maker;
  // kMakerQuery begins with a question mark, so the maker address must not carry a query of its
  // own.
  if (!maker.empty()) ParentalGate::openUrl(maker + kMakerQuery);
}

void TitleScene::PushPictureBook() {
  const std::string& site = LinkSettings::current().pictureBook;
  if (!site.empty()) ParentalGate::openUrl(site);
}

void TitleScene::PushLine() { setActive(shareWindow, true); }
void TitleScene::PushLineWinClose() { setActive(shareWindow, false); }

void TitleScene::PushLW_COPY() { ShareLinks::copyRecommendation(); }
void TitleScene::PushLW_LIntro() { ShareLinks::recommendOnLine(); }
void TitleScene::PushLW_LFriend() { ShareLinks::addMakerOnLine(); }
void TitleScene::PushLW_TW() { ShareLinks::followOnTwitter(); }
void TitleScene::PushLW_FB() { ShareLinks::followOnFacebook(); }
void TitleScene::PushLW_INSTA() { ShareLinks::followOnInstagram(); }

void TitleScene::PushReviewDialogOpen() {
  setActive(reviewWindow, true);
  // The two texts are looked up inside the window, so an unset window ends here. A text that is
  // not found is ignored by setActive().
  if (!reviewWindow) return;
  // The desktop has one kind of store text; the other store's stays hidden.
  setActive(reviewWindow->find("PanelWin/TextGooglePlay"), true);
  setActive(reviewWindow->find("PanelWin/TextAppStore"), false);
}

void TitleScene::PushReviewDialogClose() { setActive(reviewWindow, false); }

void TitleScene::PushReviewYes() {
  // Closed first, so the window goes away even when there is no address to open.
  PushReviewDialogClose();
  const std::string& review = LinkSettings::current().review;
  if (!review.empty()) ParentalGate::openUrl(review);
}

void TitleScene::endSettingsWait() {
  // The fetch's end and the time-out both lead here; the later one finds the flag cleared and
  // leaves.
  if (!waitingForSettings) return;
  waitingForSettings = false;
  // Must run once per start, because deciding on the review also counts the start. A second call
  // would bring the first request too early.
  offerReview();
  // The button needs three things: a language record with japaneseShops, the remote switch, and an
  // address. If one is missing, it stays hidden as start() left it.
  if (Language::record().japaneseShops && RemoteSettings::values().pictureBookButton) {
    setActive(pictureBookButton, !LinkSettings::current().pictureBook.empty());
  }
  showNoticeDialog();
}

void TitleScene::offerReview() {
  // Called even without a review address, since the start must still be counted; the address only
  // decides whether a request may show.
  if (ReviewRequest::decide(now(), !LinkSettings::current().review.empty())) PushReviewDialogOpen();
}

void TitleScene::showNoticeDialog() {
  // Measured when the wait ends, not when the scene starts: a title entered at 28 seconds that
  // waits three more arrives at 31 and shows no notice.
  if (eng::gameTime().realTime >= kNoticeWithinSeconds || !noticeDialog) return;
  // Text that is not a JSON object shows nothing.
  auto settings = NoticeDialog::Settings::parse(RemoteSettings::values().noticeDialog);
  auto* dialog = noticeDialog->getComponent<NoticeDialog>();
  if (!settings || !settings->shown || !dialog) return;
  // The dialog gets its contents before its node becomes active, and show() comes last, on an
  // active node.
  dialog->setUp(*settings, nullptr);
  noticeDialog->setActive(true);
  dialog->show();
}

// Closes one thing per press and stops, so the order of the checks decides what goes first when
// several are open.
bool TitleScene::closeOpenWindow() {
  // The gate first: closing it is the same as a wrong answer, nothing happens.
  if (auto* gate = ParentalGate::find(); gate && gate->isOpen()) {
    gate->close();
    return true;
  }
  // Goes through its own close method, because that also brings the settings window back; merely
  // hiding it would leave the bare title.
  if (isOpen(resetWindow)) {
    PushDicResetWinClose();
    return true;
  }
  // Credits come before settings because PushCredit() leaves the settings window open: the first
  // press closes the credits, the next the settings.
  for (eng::Node* win : {quitWindow, creditsWindow, settingsWindow, shareWindow}) {
    if (isOpen(win)) {
      win->setActive(false);
      return true;
    }
  }
  return false;
}

// A child mashing the back key from the choice arrives here still pressing it: the game asks
// before it quits, and the back key answers no, so mashing only opens and closes the question.
void TitleScene::PushBack() {
  if (closeOpenWindow()) return;
  eng::Runtime& rt = eng::runtime();
  // Checked after the windows, so with noQuit set the back key still closes them and only the way
  // out is barred.
  if (rt.platform && rt.platform->noQuit) return;
  // A scene without a quit window leaves straight away, with neither question nor gate.
  if (quitWindow) {
    setActive(quitWindow, true);
  } else {
    quit();
  }
}

void TitleScene::PushQuitWinClose() { setActive(quitWindow, false); }

void TitleScene::PushQuitRun() {
  // The question is closed before the gate opens, so a refused gate returns to the title and not
  // to the question.
  setActive(quitWindow, false);
  // Leaving the game is a way out like any other: a grown-up confirms it.
  ParentalGate::guard([this] { quit(); });
}

// Only raises the request and returns. isUpdateDisable is set with it, so a tap on the space or
// book button can no longer start a fade.
void TitleScene::quit() {
  isUpdateDisable = true;
  eng::runtime().quitRequested = true;
}

// Wall-clock time rather than game time, because the quiet time between review requests spans
// separate runs of the game.
std::chrono::system_clock::time_point TitleScene::now() { return eng::wallClockNow(); }
