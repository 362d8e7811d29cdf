// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preference keys that more than one part of the game reads or writes. They are stored in
// every player's preference file, so their spellings never change; a key that only one
// component uses is declared beside that component.

#include <array>

struct PrefKeys {
  /// The sound-effect and music switches (see SoundSwitches).
  static constexpr const char* kEffects = "SE";
  static constexpr const char* kMusic = "BGM";
  /// 0 until the first game has been played.
  static constexpr const char* kFirstPlay = "FIRSTPLAY";
  /// The running serial number of this installation.
  static constexpr const char* kSerialNumber = "APPUNIQUENO";
  /// The scene the loading scene continues to, and the book's way back.
  static constexpr const char* kPreviousScene = "FROMSCENENO";
  /// The picture book's research request: pending (1) and the object kind asked for.
  static constexpr const char* kResearchPending = "DICRESEARCHER";
  static constexpr const char* kResearchNumber = "DICRESEARCHNO1";
  static constexpr const char* kResearchVariant = "DICRESEARCHNO2";
  /// The first objects of a new player: written once, then taken one by one.
  static constexpr const char* kFirstObjectsQueued = "APPDEF_FIRSTPLAY";
  static constexpr std::array<const char*, 5> kFirstObjects = {
      "APPDEF_NEXTOBJ1", "APPDEF_NEXTOBJ2", "APPDEF_NEXTOBJ3", "APPDEF_NEXTOBJ4", "APPDEF_NEXTOBJ5"};
  /// The book's previous opening ("yyMMddHHmmss") and its "new picture" badge.
  static constexpr const char* kBookOpened = "DICOPENDATE";
  static constexpr const char* kBookBadge = "DICOPENFLAG";
  /// The rocket the child chose, and the custom rocket's body, wing and skirt.
  static constexpr const char* kRocketType = "ROCKETTYPE";
  static constexpr const char* kRocketBody = "ROCKETBASE";
  static constexpr const char* kRocketWing = "ROCKETWING";
  static constexpr const char* kRocketSkirts = "ROCKETSKIRTS";
};
