// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/s01_controller.h"

#include "app/android_info.h"
#include "catalog/app_define.h"
#include "catalog/app_file.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/time/wall_clock.h"
#include "services/common_dialog.h"
#include "services/firebase_remote_config_variables.h"
#include "services/google_mobile_ads_client.h"
#include "services/line_platform_utility.h"
#include "services/link_settings.h"
#include "services/parental_gate.h"
#include "services/remote_fetch_for.h"
#include "sound/audio_source_node.h"
#include "sound/main_sound.h"
#include "title/review_request.h"
#include "ui/move_anim.h"

// Binds the string names to members. The strings must match what the scene data uses, so renaming
// a C++ member is harmless while renaming its string is not. CallReviewDialog and PushReviewNo are
// second names for opening and closing the review window.
void s01Controller::describe(eng::Schema<s01Controller>& s) {
  describeCommon(s);
  s.field("btnTarvic", &s01Controller::btnTarvic)
      .field("btnLine", &s01Controller::btnLine)
      .field("btnPictureBook", &s01Controller::btnPictureBook)
      .field("winSetting", &s01Controller::winSetting)
      .field("winCredit", &s01Controller::winCredit)
      .field("winDicReset", &s01Controller::winDicReset)
      .field("winLine", &s01Controller::winLine)
      .field("winReviewDialog", &s01Controller::winReviewDialog)
      .field("sldSE", &s01Controller::sldSE)
      .field("sldBGM", &s01Controller::sldBGM)
      .field("sldTestMode", &s01Controller::sldTestMode)
      .field("commonDialog", &s01Controller::commonDialog);
  s.message("PushSpace", &s01Controller::PushSpace)
      .message("PushDic", &s01Controller::PushDic)
      .message("PushBack", &s01Controller::PushBack)
      .message("PushSetting", &s01Controller::PushSetting)
      .message("PushSettingWinClose", &s01Controller::PushSettingWinClose)
      .message("PushCredit", &s01Controller::PushCredit)
      .message("PushCreditWinClose", &s01Controller::PushCreditWinClose)
      .message("PushDicReset", &s01Controller::PushDicReset)
      .message("PushDicResetWinClose", &s01Controller::PushDicResetWinClose)
      .message("PushDicResetRun", &s01Controller::PushDicResetRun)
      .message("PushSE", &s01Controller::PushSE)
      .message("PushBGM", &s01Controller::PushBGM)
      .message("PushTestMode", &s01Controller::PushTestMode)
      .message("PushTarvic", &s01Controller::PushTarvic)
      .message("PushPictureBook", &s01Controller::PushPictureBook)
      .message("PushLine", &s01Controller::PushLine)
      .message("PushLineWinClose", &s01Controller::PushLineWinClose)
      .message("PushLW_COPY", &s01Controller::PushLW_COPY)
      .message("PushLW_LIntro", &s01Controller::PushLW_LIntro)
      .message("PushLW_LFriend", &s01Controller::PushLW_LFriend)
      .message("PushLW_TW", &s01Controller::PushLW_TW)
      .message("PushLW_FB", &s01Controller::PushLW_FB)
      .message("PushLW_INSTA", &s01Controller::PushLW_INSTA)
      .message("PushReviewDialogOpen", &s01Controller::PushReviewDialogOpen)
      .message("CallReviewDialog", &s01Controller::CallReviewDialog)
      .message("PushReviewDialogClose", &s01Controller::PushReviewDialogClose)
      .message("PushReviewNo", &s01Controller::PushReviewNo)
      .message("PushReviewYes", &s01Controller::PushReviewYes);
}
PLOMET_COMPONENT(s01Controller);

namespace {
// Accepts null, so a window or button the scene leaves unset is skipped and the handlers need no
// check of their own.
void setActive(eng::Node* n, bool active) {
  if (n) n->setActive(active);
}
// Looks at the node's own flag, not at whether its parents are active.
bool isOpen(const eng::Node* n) { return n && n->activeSelf(); }
}  // namespace

void s01Controller::start() {
  controllerStart({.bgmNo = AppDefine::Bgm_Title});

  // isSound and isBgm hold the preference's own int values. Only AndroidInfo::isOn turns them into
  // a bool and only reverseVal flips them, so do not test them directly.
  isSound = AndroidInfo::getSe();
  if (snd) snd->setSound(isSound);
  isBgm = AndroidInfo::getBgm();
  if (sldSE) sldSE->Init(AndroidInfo::isOn(isSound));
  if (sldBGM) sldBGM->Init(AndroidInfo::isOn(isBgm));
  // The node is hidden when test mode is not enabled, but the slider still takes its position from
  // the static flag, which outlives this scene.
  if (sldTestMode) {
    sldTestMode->node()->setActive(GoogleMobileAdsClient::isTestModeEnabled);
    sldTestMode->Init(GoogleMobileAdsClient::isTestMode);
  }

  // Each window starts closed, whatever state the scene data left it in.
  setActive(winSetting, false);
  setActive(winCredit, false);
  setActive(winDicReset, false);
  setActive(winLine, false);
  setActive(winReviewDialog, false);
  setActive(commonDialog, false);
  // A button that has nowhere to go is not shown; the picture-book site waits for the
  // remote settings.
  setActive(btnTarvic, !LinkSettings::current().maker.empty());
  // FirebaseRemoteConfigFetchEnd may show it later in this start.
  setActive(btnPictureBook, false);

  AppDefine::setFirstPlayData();

  // Timer and flag are set before the fetch begins. Should the fetch end at once,
  // FirebaseRemoteConfigFetchEnd must already find the flag true, or it would return without doing
  // its work.
  fetchFirebaseRemoteConfigTimer = 0;
  isFetchFirebaseRemoteConfigProcessing = true;
  fetchRemoteSettingsFor(this, &s01Controller::FirebaseRemoteConfigFetchEnd);
}

// When controllerUpdate() answers false the time-out stands still as well. Otherwise the wait
// grows by each frame's time until it exceeds the limit or the fetch ends first and clears the
// flag.
void s01Controller::update() {
  if (!controllerUpdate()) return;
  if (isFetchFirebaseRemoteConfigProcessing) {
    fetchFirebaseRemoteConfigTimer += eng::gameTime().deltaTime;
    if (fetchFirebaseRemoteConfigTimer > fetchFirebaseRemoteConfigTimeout) FirebaseRemoteConfigFetchEnd();
  }
}

// isUpdateDisable takes whatever goScene answers, so a false answer leaves the flag clear.
void s01Controller::PushSpace() { isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Choice); }

void s01Controller::PushDic() { isUpdateDisable = AndroidInfo::goScene(AppDefine::Scene_Book); }

void s01Controller::PushSetting() { setActive(winSetting, true); }
void s01Controller::PushSettingWinClose() { setActive(winSetting, false); }

void s01Controller::PushCredit() { setActive(winCredit, true); }
void s01Controller::PushCreditWinClose() { setActive(winCredit, false); }

// The confirmation takes the place of the settings window instead of lying over it;
// PushDicResetWinClose swaps them back.
void s01Controller::PushDicReset() {
  setActive(winSetting, false);
  setActive(winDicReset, true);
}

void s01Controller::PushDicResetWinClose() {
  setActive(winDicReset, false);
  setActive(winSetting, true);
}

// The settings window is back before the gate asks, so the player ends up there whether or not the
// answer is right. The action captures nothing and so does not depend on this controller still
// existing.
void s01Controller::PushDicResetRun() {
  PushDicResetWinClose();
  // Erasing every picture cannot be undone: a grown-up confirms it.
  ParentalGate::guard([] { AppFile::resetAllData(); });
}

// The new value is stored and handed to snd before the button sound is requested; with the sound
// first, switching off would be heard and switching on would not.
void s01Controller::PushSE() {
  isSound = AndroidInfo::reverseVal(isSound);
  AndroidInfo::setSe(isSound);
  if (snd) snd->setSound(isSound);
  PushBtnSound();  // heard only when the effects were just switched on
  if (sldSE) sldSE->Set(AndroidInfo::isOn(isSound));
}

// Pausing instead of stopping keeps the position for the next switch-on. Without a music source
// the preference and the slider still change.
void s01Controller::PushBGM() {
  isBgm = AndroidInfo::reverseVal(isBgm);
  if (asBgm) {
    if (AndroidInfo::isOn(isBgm)) {
      // Carry on where the music stopped; a source that never played starts from the top.
      asBgm->unPause();
      if (!asBgm->isPlaying()) asBgm->play();
    } else {
      asBgm->pause();
    }
  }
  AndroidInfo::setBgm(isBgm);
  AndroidInfo::setBgmVolume(asBgm, isBgm);
  PushBtnSound();
  if (sldBGM) sldBGM->Set(AndroidInfo::isOn(isBgm));
}

// Flips a static flag and writes no preference here, so the choice lasts for this run of the
// program. The banner is hidden while test mode is on and asked for again when it goes off.
void s01Controller::PushTestMode() {
  GoogleMobileAdsClient::isTestMode = !GoogleMobileAdsClient::isTestMode;
  PushBtnSound();
  if (sldTestMode) sldTestMode->Set(GoogleMobileAdsClient::isTestMode);
  if (googleMobileAdsClient) {
    if (GoogleMobileAdsClient::isTestMode) googleMobileAdsClient->HideBanner();
    else googleMobileAdsClient->ShowBanner();
  }
}

void s01Controller::PushTarvic() {
  const std::string& maker = LinkSettings::current().maker;
  // kMakerQuery starts with a question mark and is appended as it is, so the maker address must
  // not carry a query of its own.
  if (!maker.empty()) ParentalGate::openUrl(maker + kMakerQuery);
}

void s01Controller::PushPictureBook() {
  const std::string& site = LinkSettings::current().pictureBook;
  // Checked again at the press, not only when the button was shown; an empty address opens
  // nothing.
  if (!site.empty()) ParentalGate::openUrl(site);
}

void s01Controller::PushLine() { setActive(winLine, true); }
void s01Controller::PushLineWinClose() { setActive(winLine, false); }

// This handler and the five after it log the press and pass it on. None of them closes winLine, so
// the share window stays for another choice.
void s01Controller::PushLW_COPY() {
  eng::logInfo("LINE WIN: COPY!");
  LinePlatformUtility::KickCopySentence();
}
void s01Controller::PushLW_LIntro() {
  eng::logInfo("LINE WIN: INTRO!");
  LinePlatformUtility::KickLineSend();
}
void s01Controller::PushLW_LFriend() {
  eng::logInfo("LINE WIN: LINE FRIEND!");
  LinePlatformUtility::KickLineAddFriend();
}
void s01Controller::PushLW_TW() {
  eng::logInfo("LINE WIN: Twitter!");
  LinePlatformUtility::KickTwitterFollow();
}
void s01Controller::PushLW_FB() {
  eng::logInfo("LINE WIN: Facebook!");
  LinePlatformUtility::KickFaceBookFollow();
}
void s01Controller::PushLW_INSTA() {
  eng::logInfo("LINE WIN: Insta!");
  LinePlatformUtility::KickInstagramFollow();
}

void s01Controller::PushReviewDialogOpen() {
  setActive(winReviewDialog, true);
  // The window is needed for the lookups below. A text missing from it is harmless, since
  // setActive skips null.
  if (!winReviewDialog) return;
  // The desktop has one kind of store text; the other store's stays hidden.
  setActive(winReviewDialog->find("PanelWin/TextGooglePlay"), true);
  setActive(winReviewDialog->find("PanelWin/TextAppStore"), false);
}

void s01Controller::PushReviewDialogClose() { setActive(winReviewDialog, false); }

// The review window closes before the gate opens, so nothing of it remains if the gate is
// cancelled. With no address the button merely closes the window.
void s01Controller::PushReviewYes() {
  PushReviewDialogClose();
  const std::string& review = LinkSettings::current().review;
  if (!review.empty()) ParentalGate::openUrl(review);
}

// Reached from the fetch and from update()'s time-out. Clearing the flag first turns the later
// arrival away and stops the timer. After a time-out the code below works with whatever settings
// are known by then.
void s01Controller::FirebaseRemoteConfigFetchEnd() {
  if (!isFetchFirebaseRemoteConfigProcessing) return;
  isFetchFirebaseRemoteConfigProcessing = false;
  ReviewDialog();
  auto* remote = FirebaseRemoteConfigVariables::Instance();
  // The button needs three things: a Japanese language setting, the remote switch and an address.
  // If the first two do not hold it stays hidden, as start() left it.
  if (AndroidInfo::isJapanLang() && remote && remote->PictureBookButton_on()) {
    setActive(btnPictureBook, !LinkSettings::current().pictureBook.empty());
  }
  showNoticeDialog();
}

// decide() also counts the start, so a second call would bring the request forward. The flag in
// FirebaseRemoteConfigFetchEnd keeps it to one call per start.
void s01Controller::ReviewDialog() {
  if (ReviewRequest::decide(now(), !LinkSettings::current().review.empty())) PushReviewDialogOpen();
}

void s01Controller::showNoticeDialog() {
  // realTime is measured from the start of the game, not of this scene, so coming back to the
  // title after 30 seconds or more shows no notice.
  if (eng::gameTime().realTime >= kNoticeWithinSeconds || !commonDialog) return;
  const std::string text = noticeSettingsText();
  if (text.empty()) return;
  // Text that is not a JSON object shows nothing.
  auto settings = CommonDialog::CommonDialogSettings::parse(text);
  auto* dialog = commonDialog->getComponent<CommonDialog>();
  if (!settings || !settings->isDisplay || !dialog) return;
  // The dialog gets its content while its node is still inactive, then is activated and shown. The
  // callback captures this, so it may run only while the controller lives.
  dialog->SetUpDialog(*settings, [this] { CommonDialogClosed(); });
  commonDialog->setActive(true);
  dialog->ShowDialog();
}

// Gives an empty string when the remote settings object is absent, which showNoticeDialog takes as
// no notice.
std::string s01Controller::noticeSettingsText() {
  auto* remote = FirebaseRemoteConfigVariables::Instance();
  return remote ? remote->CommonDialog_contents() : std::string();
}

// Closes one layer per call. From the reset confirmation, the first back press returns to the
// settings, the second closes them, and the third finds nothing open, so PushBack goes on to quit.
bool s01Controller::closeSubWin() {
  // The gate first: closing it is the same as a wrong answer, nothing happens.
  if (auto* gate = ParentalGate::find(); gate && gate->isOpen()) {
    gate->close();
    return true;
  }
  if (isOpen(winDicReset)) {
    PushDicResetWinClose();
    return true;
  }
  // Credits come before settings because PushCredit leaves the settings window open. The first
  // press must remove the credits and leave the settings.
  for (eng::Node* win : {winCredit, winSetting, winLine}) {
    if (isOpen(win)) {
      win->setActive(false);
      return true;
    }
  }
  return false;
}

void s01Controller::PushBack() {
  if (closeSubWin()) return;
  eng::Runtime& rt = eng::runtime();
  // Tested before isUpdateDisable is set; otherwise a refused quit would leave the title on screen
  // with that flag on.
  if (rt.platform && rt.platform->noQuit) return;
  isUpdateDisable = true;
  rt.quitRequested = true;
}

std::chrono::system_clock::time_point s01Controller::now() { return eng::wallClockNow(); }
