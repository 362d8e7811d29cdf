// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run for catalog tests: a preference store of its own in a scratch folder and a chosen
// game language.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/platform.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/scratch_folder.h"

namespace catalog::test {

class CatalogRun : public ::testing::Test {
 protected:
  CatalogRun() {
    runtime.preferences = &store;
    runtime.platform = &platform;
  }
  void useLanguage(const std::string& language) { platform.language = language; }
  /// What a fresh start of the game would read back from the file.
  eng::PreferenceStore reloaded() const { return eng::PreferenceStore(folder / "prefs.json"); }

  eng::test::ScratchFolder folder;
  eng::PreferenceStore store{folder / "prefs.json"};
  eng::Platform platform;
  eng::Runtime runtime;
};

}  // namespace catalog::test
