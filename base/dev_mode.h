// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer mode of this run: a switch on the title that hides the banner and lets the
// flight show its developer panel. Off at every start; nothing stores it.

class DevMode {
 public:
  /// The title shows the switch only in a developer's build; the shipped game never does.
  static constexpr bool kOfferedOnTitle = false;

  static bool isOn() { return on_; }
  static void set(bool on) { on_ = on; }

 private:
  static inline bool on_ = false;
};
