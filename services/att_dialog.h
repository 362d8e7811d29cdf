// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pre-prompt before a phone's tracking-permission request. The phone builds that ask for
// tracking show it when the remote settings say so; this game asks for nothing, so nothing
// here calls DispATT() and the dialog stays hidden. It is kept whole so the remote settings and
// the English adjusters of its texts mean the same on every build.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "services/remote_fetch_for.h"

class ATTDialog : public eng::Component {
 public:
  static constexpr float fetchFirebaseRemoteConfigTimeout = kRemoteSettingsWaitSeconds;
  /// Values of the remote TrackingPermissionDialog_type that show a dialog.
  static constexpr int kTypeFirst = 1;
  static constexpr int kTypeSecond = 2;

  bool isTest = false;

  // runtime
  bool isFetchFirebaseRemoteConfigProcessing = false;
  float fetchFirebaseRemoteConfigTimer = 0;

  static void describe(eng::Schema<ATTDialog>& s);
  void awake() override;
  void start() override;
  void update() override;

  /// Shows the dialog of the remote type (1 or 2); other types show nothing.
  void DispATT();
  void ShowDialog(int type);
  /// The operating system's request belongs to the builds that track; nothing to do here.
  void ActionButton() {}
  void ATTCallBack(int status);
  void HideDialog();

  static bool TrackingPermissionDialog_on();
  static int TrackingPermissionDialog_type();
  static int TrackingPermissionDialog_startCount();
  static void SetUserPropertyATTStatus(int status);
  static void SetUserPropertyIOSVersion(const std::string& version);
  static void LogEventATTDialogCallback(int status);

  /// The remote settings have arrived (or the fetch failed): the wait is over.
  void FirebaseRemoteConfigFetchEnd() { isFetchFirebaseRemoteConfigProcessing = false; }
};
