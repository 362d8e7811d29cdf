// SPDX-License-Identifier: GPL-3.0-or-later
// Work shared out over helper threads: every task runs exactly once whatever the number of
// threads allowed, calls inside calls (a sprite's bands inside sprites rasterised side by side)
// finish too, and the helpers really run beside the caller.

#include "engine/core/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace eng {
namespace {

TEST(RunSideBySide, EveryTaskRunsOnce) {
  struct Case {
    std::size_t tasks;
    unsigned most;
  };
  for (const Case c : {Case{0, 4}, Case{1, 4}, Case{7, 1}, Case{7, 3}, Case{50, 8}, Case{3, 16}}) {
    std::vector<std::atomic<int>> runs(c.tasks);
    runSideBySide(c.tasks, c.most, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < c.tasks; ++i) {
      EXPECT_EQ(runs[i], 1) << "task " << i << " of " << c.tasks << " on up to " << c.most
                            << " threads";
    }
  }
}

TEST(RunSideBySide, CallsInsideCallsFinish) {
  std::atomic<int> inner{0};
  runSideBySide(8, 8, [&](std::size_t) { runSideBySide(8, 8, [&](std::size_t) { ++inner; }); });
  EXPECT_EQ(inner, 64);
}

TEST(RunSideBySide, HelpersRunBesideTheCaller) {
  std::mutex mutex;
  std::set<std::thread::id> threads;
  // Each task waits until another thread has one, so one thread alone could not finish them.
  std::atomic<int> started{0};
  runSideBySide(2, 2, [&](std::size_t) {
    ++started;
    while (started < 2) std::this_thread::yield();
    std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(threads.size(), 2u);
  EXPECT_TRUE(threadsAvailable());
}

}  // namespace
}  // namespace eng
