// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/att_dialog.h"

#include "base/language.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "services/local_analytics.h"
#include "services/remote_fetch_for.h"
#include "services/remote_settings.h"
#include "services/ugui_adjusters.h"

namespace {
// Shows and hides a dialog that has two alternative frames under one root node. awake sets the
// language of its texts and figure and hides it, and start requests the remote settings while
// update limits how long that counts as in progress. DispATT reads the dialog type from those
// settings and opens the matching frame. ATTCallBack reports the resulting status to the analytics
// and closes the dialog.
constexpr const char* kRoot = "ATTDialog";
constexpr const char* kFrame = "ATTDialog/Frame";
constexpr const char* kFrame2 = "ATTDialog/Frame2";
// Paths are looked up from this component's node. One that finds no node, or a node without an
// adjuster, is skipped silently, so renaming a node in the template leaves its text without the
// language choice.
constexpr const char* kTexts[] = {"ATTDialog/Frame/Title",        "ATTDialog/Frame/Caption",
                                  "ATTDialog/Frame/Button/Text",  "ATTDialog/Frame2/Upper/Title",
                                  "ATTDialog/Frame2/Caption",     "ATTDialog/Frame2/Button/Text"};
constexpr const char* kFigure = "ATTDialog/Frame2/Upper/Fig";
}  // namespace

void ATTDialog::describe(eng::Schema<ATTDialog>& s) {
  s.field("isTest", &ATTDialog::isTest);
  s.message("ActionButton", &ATTDialog::ActionButton).message("HideDialog", &ATTDialog::HideDialog);
}
PLOMET_COMPONENT(ATTDialog);

void ATTDialog::awake() {
  const bool ja = Language::isJapanese();
  for (const char* path : kTexts) {
    if (eng::Node* n = node()->find(path)) {
      if (auto* adjuster = n->getComponent<UguiTextAdjuster>()) adjuster->isJA = ja;
    }
  }
  if (eng::Node* n = node()->find(kFigure)) {
    if (auto* adjuster = n->getComponent<UguiImageAdjuster>()) adjuster->isJA = ja;
  }
  // The template may have been saved with the dialog visible; from here on ShowDialog decides when
  // it appears.
  if (eng::Node* root = node()->find(kRoot); root && root->activeSelf()) root->setActive(false);
}

void ATTDialog::start() {
  fetchFirebaseRemoteConfigTimer = 0;
  // Timer and flag are set before the request, so a callback that arrives during the call finds
  // them already in place.
  isFetchFirebaseRemoteConfigProcessing = true;
  fetchRemoteSettingsFor(this, &ATTDialog::FirebaseRemoteConfigFetchEnd);
}

void ATTDialog::update() {
  if (!isFetchFirebaseRemoteConfigProcessing) return;
  fetchFirebaseRemoteConfigTimer += eng::gameTime().deltaTime;
  // Only the flag is lowered: the request itself is not cancelled, and its callback may still come
  // later. The timer follows game time, not real time.
  if (fetchFirebaseRemoteConfigTimer > fetchFirebaseRemoteConfigTimeout) isFetchFirebaseRemoteConfigProcessing = false;
}

void ATTDialog::DispATT() {
  const int type = TrackingPermissionDialog_type();
  // Any other type shows nothing, so the remote setting can also keep the dialog closed.
  if (type == kTypeFirst || type == kTypeSecond) ShowDialog(type);
}

void ATTDialog::ShowDialog(int type) {
  if (eng::Node* root = node()->find(kRoot)) root->setActive(true);
  // Exactly one of the two frames answers touches and shows: the second one for type 2.
  if (eng::Node* frame = node()->find(kFrame)) frame->setActive(type != kTypeSecond);
  if (eng::Node* frame2 = node()->find(kFrame2)) frame2->setActive(type == kTypeSecond);
}

// The dialog closes whatever the status is. The user property is set before the event is logged.
void ATTDialog::ATTCallBack(int status) {
  eng::logInfo("CallBackStatus: ", status);
  SetUserPropertyATTStatus(status);
  LogEventATTDialogCallback(status);
  HideDialog();
}

void ATTDialog::SetUserPropertyATTStatus(int status) {
  // Without an analytics instance the value is dropped, and the dialog works on as usual.
  if (auto* analytics = LocalAnalytics::Instance()) analytics->SetUserPropertyATTStatus(status);
}

void ATTDialog::SetUserPropertyIOSVersion(const std::string& version) {
  if (auto* analytics = LocalAnalytics::Instance()) analytics->SetUserPropertyIOSVersion(version);
}

void ATTDialog::LogEventATTDialogCallback(int status) {
  if (auto* analytics = LocalAnalytics::Instance()) analytics->LogEventATTDialogCallback(status);
}

// Only the root is switched off. The frames keep their own state, which ShowDialog sets afresh for
// both at the next opening.
void ATTDialog::HideDialog() {
  if (eng::Node* root = node()->find(kRoot)) root->setActive(false);
}

bool ATTDialog::TrackingPermissionDialog_on() {
  return RemoteSettings::values().TrackingPermissionDialog_on;
}

// Read from the settings on each call and not kept here, so values that arrive with a later fetch
// can take effect.
int ATTDialog::TrackingPermissionDialog_type() {
  return static_cast<int>(RemoteSettings::values().TrackingPermissionDialog_type);
}

int ATTDialog::TrackingPermissionDialog_startCount() {
  return static_cast<int>(RemoteSettings::values().TrackingPermissionDialog_startCount);
}
