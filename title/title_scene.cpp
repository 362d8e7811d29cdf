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

void TitleScene::describe(eng::Schema<TitleScene>& s) {
  describeCommon(s);
  s.field("btnTarvic", &TitleScene::btnTarvic)
      .field("btnLine", &TitleScene::btnLine)
      .field("btnPictureBook", &TitleScene::btnPictureBook)
      .field("winSetting", &TitleScene::winSetting)
      .field("winCredit", &TitleScene::winCredit)
      .field("winDicReset", &TitleScene::winDicReset)
      .field("winLine", &TitleScene::winLine)
      .field("winReviewDialog", &TitleScene::winReviewDialog)
      .field("sldSE", &TitleScene::sldSE)
      .field("sldBGM", &TitleScene::sldBGM)
      .field("sldTestMode", &TitleScene::sldTestMode)
      .field("commonDialog", &TitleScene::commonDialog);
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
void setActive(eng::Node* n, bool active) {
  if (n) n->setActive(active);
}
bool isOpen(const eng::Node* n) { return n && n->activeSelf(); }
}  // namespace

void TitleScene::start() {
  controllerStart({.bgmNo = MusicNumbers::kTitle});

  isSound = SoundSwitches::effects();
  if (snd) snd->setSound(isSound);
  isBgm = SoundSwitches::music();
  if (sldSE) sldSE->place(SoundSwitches::isOn(isSound));
  if (sldBGM) sldBGM->place(SoundSwitches::isOn(isBgm));
  if (sldTestMode) {
    sldTestMode->node()->setActive(DevMode::kOfferedOnTitle);
    sldTestMode->place(DevMode::isOn());
  }

  setActive(winSetting, false);
  setActive(winCredit, false);
  setActive(winDicReset, false);
  setActive(winLine, false);
  setActive(winReviewDialog, false);
  setActive(commonDialog, false);
  // A button that has nowhere to go is not shown; the picture-book site waits for the
  // remote settings.
  setActive(btnTarvic, !LinkSettings::current().maker.empty());
  setActive(btnPictureBook, false);

  FirstObjects::queueOnce();

  fetchFirebaseRemoteConfigTimer = 0;
  isFetchFirebaseRemoteConfigProcessing = true;
  fetchRemoteSettingsFor(this, &TitleScene::FirebaseRemoteConfigFetchEnd);
}

void TitleScene::update() {
  if (!controllerUpdate()) return;
  if (isFetchFirebaseRemoteConfigProcessing) {
    fetchFirebaseRemoteConfigTimer += eng::gameTime().deltaTime;
    if (fetchFirebaseRemoteConfigTimer > fetchFirebaseRemoteConfigTimeout) FirebaseRemoteConfigFetchEnd();
  }
}

void TitleScene::PushSpace() { isUpdateDisable = SceneFlow::fadeTo(SceneNames::kChoice); }

void TitleScene::PushDic() { isUpdateDisable = SceneFlow::fadeTo(SceneNames::kBook); }

void TitleScene::PushSetting() { setActive(winSetting, true); }
void TitleScene::PushSettingWinClose() { setActive(winSetting, false); }

void TitleScene::PushCredit() { setActive(winCredit, true); }
void TitleScene::PushCreditWinClose() { setActive(winCredit, false); }

void TitleScene::PushDicReset() {
  setActive(winSetting, false);
  setActive(winDicReset, true);
}

void TitleScene::PushDicResetWinClose() {
  setActive(winDicReset, false);
  setActive(winSetting, true);
}

void TitleScene::PushDicResetRun() {
  PushDicResetWinClose();
  // Erasing every picture cannot be undone: a grown-up confirms it.
  ParentalGate::guard([] { PictureStore::eraseAll(); });
}

void TitleScene::PushSE() {
  isSound = SoundSwitches::toggled(isSound);
  SoundSwitches::setEffects(isSound);
  if (snd) snd->setSound(isSound);
  PushBtnSound();  // heard only when the effects were just switched on
  if (sldSE) sldSE->slide(SoundSwitches::isOn(isSound));
}

void TitleScene::PushBGM() {
  isBgm = SoundSwitches::toggled(isBgm);
  if (asBgm) {
    if (SoundSwitches::isOn(isBgm)) {
      // Carry on where the music stopped; a source that never played starts from the top.
      asBgm->unPause();
      if (!asBgm->isPlaying()) asBgm->play();
    } else {
      asBgm->pause();
    }
  }
  SoundSwitches::setMusic(isBgm);
  SoundSwitches::applyMusicVolume(asBgm, isBgm);
  PushBtnSound();
  if (sldBGM) sldBGM->slide(SoundSwitches::isOn(isBgm));
}

void TitleScene::PushTestMode() {
  DevMode::set(!DevMode::isOn());
  PushBtnSound();
  if (sldTestMode) sldTestMode->slide(DevMode::isOn());
  if (AdPacer* ads = AdPacer::findOrMake()) {
    if (DevMode::isOn()) ads->hideBanner();
    else ads->showBanner();
  }
}

void TitleScene::PushTarvic() {
  const std::string& maker = LinkSettings::current().maker;
  if (!maker.empty()) ParentalGate::openUrl(maker + kMakerQuery);
}

void TitleScene::PushPictureBook() {
  const std::string& site = LinkSettings::current().pictureBook;
  if (!site.empty()) ParentalGate::openUrl(site);
}

void TitleScene::PushLine() { setActive(winLine, true); }
void TitleScene::PushLineWinClose() { setActive(winLine, false); }

void TitleScene::PushLW_COPY() {
  eng::logInfo("LINE WIN: COPY!");
  ShareLinks::copyRecommendation();
}
void TitleScene::PushLW_LIntro() {
  eng::logInfo("LINE WIN: INTRO!");
  ShareLinks::recommendOnLine();
}
void TitleScene::PushLW_LFriend() {
  eng::logInfo("LINE WIN: LINE FRIEND!");
  ShareLinks::addMakerOnLine();
}
void TitleScene::PushLW_TW() {
  eng::logInfo("LINE WIN: Twitter!");
  ShareLinks::followOnTwitter();
}
void TitleScene::PushLW_FB() {
  eng::logInfo("LINE WIN: Facebook!");
  ShareLinks::followOnFacebook();
}
void TitleScene::PushLW_INSTA() {
  eng::logInfo("LINE WIN: Insta!");
  ShareLinks::followOnInstagram();
}

void TitleScene::PushReviewDialogOpen() {
  setActive(winReviewDialog, true);
  if (!winReviewDialog) return;
  // The desktop has one kind of store text; the other store's stays hidden.
  setActive(winReviewDialog->find("PanelWin/TextGooglePlay"), true);
  setActive(winReviewDialog->find("PanelWin/TextAppStore"), false);
}

void TitleScene::PushReviewDialogClose() { setActive(winReviewDialog, false); }

void TitleScene::PushReviewYes() {
  PushReviewDialogClose();
  const std::string& review = LinkSettings::current().review;
  if (!review.empty()) ParentalGate::openUrl(review);
}

void TitleScene::FirebaseRemoteConfigFetchEnd() {
  if (!isFetchFirebaseRemoteConfigProcessing) return;
  isFetchFirebaseRemoteConfigProcessing = false;
  ReviewDialog();
  if (Language::isJapanese() && RemoteSettings::values().pictureBookButton) {
    setActive(btnPictureBook, !LinkSettings::current().pictureBook.empty());
  }
  showNoticeDialog();
}

void TitleScene::ReviewDialog() {
  if (ReviewRequest::decide(now(), !LinkSettings::current().review.empty())) PushReviewDialogOpen();
}

void TitleScene::showNoticeDialog() {
  if (eng::gameTime().realTime >= kNoticeWithinSeconds || !commonDialog) return;
  const std::string text = noticeSettingsText();
  if (text.empty()) return;
  // Text that is not a JSON object shows nothing.
  auto settings = NoticeDialog::Settings::parse(text);
  auto* dialog = commonDialog->getComponent<NoticeDialog>();
  if (!settings || !settings->shown || !dialog) return;
  dialog->setUp(*settings, [this] { CommonDialogClosed(); });
  commonDialog->setActive(true);
  dialog->show();
}

std::string TitleScene::noticeSettingsText() {
  return RemoteSettings::values().noticeDialog;
}

bool TitleScene::closeSubWin() {
  // The gate first: closing it is the same as a wrong answer, nothing happens.
  if (auto* gate = ParentalGate::find(); gate && gate->isOpen()) {
    gate->close();
    return true;
  }
  if (isOpen(winDicReset)) {
    PushDicResetWinClose();
    return true;
  }
  for (eng::Node* win : {winCredit, winSetting, winLine}) {
    if (isOpen(win)) {
      win->setActive(false);
      return true;
    }
  }
  return false;
}

void TitleScene::PushBack() {
  if (closeSubWin()) return;
  eng::Runtime& rt = eng::runtime();
  if (rt.platform && rt.platform->noQuit) return;
  isUpdateDisable = true;
  rt.quitRequested = true;
}

std::chrono::system_clock::time_point TitleScene::now() { return eng::wallClockNow(); }
