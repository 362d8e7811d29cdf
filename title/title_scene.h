// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title scene: the hub every way back leads to. Its space button goes to the rocket
// choice, its book button to the picture book. Small windows over it hold the settings (sound
// and music switches, the picture reset behind a confirmation, the credits), the share window
// and the review request; the notice dialog comes from the remote settings. On each start it
// writes the first-play queue once per installation and waits up to three seconds for the
// remote settings before deciding on the review request, the picture-book site button and the
// notice dialog. The back key closes the open window, and with none open asks in pictures
// whether to leave the game (unless the grown-ups set noquit); yes leaves behind the gate.

#include <chrono>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "frame/scene_controller.h"
#include "services/remote_fetch_for.h"

class SlidingKnob;
namespace eng {
class Text;
}

class TitleScene : public SceneController {
 public:
  /// The notice dialog shows only this soon after the game started.
  static constexpr double kNoticeWithinSeconds = 30;
  static constexpr const char* kMakerQuery = "?utm_source=app&utm_campaign=bnr&utm_medium=plometand";
  /// The frame rate while nobody touches the title (its only motion is a slow swing).
  static constexpr int kIdleFramesPerSecond = 30;

  /// The buttons to the maker's site, the share window and the picture-book site.
  eng::Node* makerButton = nullptr;
  eng::Node* shareButton = nullptr;
  eng::Node* pictureBookButton = nullptr;
  /// The small windows over the title.
  eng::Node* settingsWindow = nullptr;
  eng::Node* creditsWindow = nullptr;
  eng::Node* resetWindow = nullptr;
  eng::Node* shareWindow = nullptr;
  eng::Node* reviewWindow = nullptr;
  /// Asks, in pictures, whether to leave the game when the back key is pressed on the title.
  eng::Node* quitWindow = nullptr;
  /// Pops up once the picture reset has erased every picture, with its sound.
  eng::Node* resetDoneSign = nullptr;
  std::shared_ptr<const eng::AudioClip> resetDoneSound;
  /// The settings' switches: sound effects, music and the developer mode.
  SlidingKnob* effectsSwitch = nullptr;
  SlidingKnob* musicSwitch = nullptr;
  SlidingKnob* devModeSwitch = nullptr;
  eng::Node* noticeDialog = nullptr;

  // runtime
  /// The stored sound-effect and music switches (SoundSwitches' values).
  int effectsSetting = 0;
  int musicSetting = 0;
  /// Waiting for the remote settings, and for how many seconds so far.
  bool waitingForSettings = false;
  float settingsWaited = 0;

  static void describe(eng::Schema<TitleScene>& s);
  void start() override;
  void update() override;

  void PushSpace();
  void PushDic();
  void PushSetting();
  void PushSettingWinClose();
  void PushCredit();
  void PushCreditWinClose();
  void PushDicReset();
  void PushDicResetWinClose();
  void PushDicResetRun();
  void PushSE();
  void PushBGM();
  void PushTestMode();
  void PushTarvic();
  void PushPictureBook();
  void PushLine();
  void PushLineWinClose();
  void PushLW_COPY();
  void PushLW_LIntro();
  void PushLW_LFriend();
  void PushLW_TW();
  void PushLW_FB();
  void PushLW_INSTA();
  void PushReviewDialogOpen();
  void CallReviewDialog() { PushReviewDialogOpen(); }
  void PushReviewDialogClose();
  void PushReviewNo() { PushReviewDialogClose(); }
  void PushReviewYes();
  void PushQuitRun();
  void PushQuitWinClose();

  /// The end of the wait for the remote settings; runs once per start, whichever comes first
  /// of the fetch's end and the time-out.
  void endSettingsWait();
  /// Asks for a review when its time has come.
  void offerReview();
  /// Closes the open window for the back key; false when none was open.
  bool closeOpenWindow();

 protected:
  void PushBack() override;

 private:
  void quit();
  /// The notice dialog from the remote settings, if they ask for one.
  void showNoticeDialog();
  static std::chrono::system_clock::time_point now();
};
