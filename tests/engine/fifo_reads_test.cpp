// SPDX-License-Identifier: GPL-3.0-or-later
// Files the game reads from outside (sound clips, the font) may be FIFOs with no writer: each
// load must refuse one at once instead of waiting for ever. Every load runs in a child that an
// alarm ends, so a hang fails the test instead of stalling the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "engine/audio/audio_system.h"
#include "engine/render/font_library.h"
#include "tests/engine/scratch_folder.h"

namespace eng {
namespace {

TEST(FifoReads, LoadsRefuseAFifoWithoutWaiting) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  test::ScratchFolder folder;
  const std::filesystem::path fifo = folder / "named.wav";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const struct {
    const char* what;
    std::function<bool()> refused;
  } cases[] = {
      {"clip on the mixer", [&] { return !AudioSystem(false).loadClip(fifo.string()); }},
      {"clip without a device", [&] { return !AudioSystem(true).loadClip(fifo.string()); }},
      {"font", [&] { return FontLibrary(fifo.string()).font(24) == nullptr; }},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          ::alarm(20);
          std::_Exit(c.refused() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.what;
  }
}

}  // namespace
}  // namespace eng
