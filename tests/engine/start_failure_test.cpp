// SPDX-License-Identifier: GPL-3.0-or-later
// A start that fails says why on stderr, and in a message window when the game would have opened
// a window; the message window is faked here.

#include "engine/platform/start_failure.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/log_path.h"

#include "tests/engine/headless_config.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

// Records what the message window would have shown, and puts the real notice back afterwards.
class StartFailureTest : public ::testing::Test {
 protected:
  struct Shown {
    std::string title, message;
  };

  StartFailureTest() : saved_(startFailureNotice()) {
    startFailureNotice().showMessageBox = [this](const std::string& title, const std::string& message) {
      shown_.push_back({title, message});
    };
  }
  ~StartFailureTest() override { startFailureNotice() = saved_; }

  std::vector<Shown> shown_;

 private:
  StartFailureNotice saved_;
};

TEST_F(StartFailureTest, AWindowedStartShowsTheMessageAndEveryStartPrintsIt) {
  for (const bool inWindow : {false, true}) {
    SCOPED_TRACE(inWindow);
    shown_.clear();
    startFailureNotice().inWindow = inWindow;
    ::testing::internal::CaptureStderr();
    reportStartFailure("The game cannot start: the lock file cannot be read.");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "plomet: error: The game cannot start: the lock file cannot be read.\n");
    ASSERT_EQ(shown_.size(), inWindow ? 1u : 0u);
    if (inWindow) {
      EXPECT_EQ(shown_[0].title, "Plomet");
      EXPECT_EQ(shown_[0].message, "The game cannot start: the lock file cannot be read.");
    }
  }
}

TEST_F(StartFailureTest, ADataFolderThatCannotBeUsedIsShownWithWhatToDo) {
  test::ScratchFolder scratch;
  std::ofstream(scratch / "file") << "x";
  startFailureNotice().inWindow = true;
  const std::filesystem::path blocked = scratch / "file/data";
  const struct {
    const char* name;
    std::filesystem::path folder;
    std::string says;
  } cases[] = {
      // Under a plain file no folder can be made, whoever runs the test (root ignores rights).
      {"blocked", blocked,
       "The game cannot start: its data folder " + logPath(blocked) +
           " cannot be made (Not a directory). Everything the game saves is kept there: free some "
           "space or make the folder writable, or give another one with --data-dir."},
      {"unknown", {},
       "The game cannot start: it has no data folder, because no home folder is known. "
       "Give one with --data-dir."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shown_.clear();
    Engine engine;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(engine.start(test::headlessConfig(PLOMET_SOURCE_ASSETS, c.folder)));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "plomet: error: " + c.says + "\n");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].message, c.says);
  }
}

}  // namespace
}  // namespace eng
