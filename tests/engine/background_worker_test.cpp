// SPDX-License-Identifier: GPL-3.0-or-later
// Slow work runs off the main thread, one job after another in the order given; what a job
// leaves for the main thread runs only when the frame loop delivers it; and a worker that goes
// (the game quits) finishes every job it was given first. Where no thread can be started (a
// browser page without threads) a job runs as it is posted, and what it leaves still waits.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/runtime/background_worker.h"

namespace eng {
namespace {

TEST(BackgroundWorker, JobsRunOffTheMainThreadInOrderAndReportOnIt) {
  BackgroundWorker worker;
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> ran, told;
  std::atomic<bool> offMain{true};
  for (int i = 0; i < 5; ++i) {
    worker.post([&, i]() -> BackgroundWorker::Continuation {
      if (std::this_thread::get_id() == main) offMain = false;
      ran.push_back(i);  // only the worker touches it while jobs run
      return [&told, &main, i] {
        EXPECT_EQ(std::this_thread::get_id(), main);
        told.push_back(i);
      };
    });
  }
  worker.finishAll();
  EXPECT_TRUE(told.empty()) << "results wait for the frame loop";
  worker.deliverCompleted(false);
  EXPECT_TRUE(offMain);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(told, ran);
  worker.deliverCompleted(false);
  EXPECT_EQ(told.size(), 5u) << "each result is told once";
}

TEST(BackgroundWorker, WaitingDeliveryTellsEveryResultGivenSoFar) {
  BackgroundWorker worker;
  int told = 0;
  worker.post([&]() -> BackgroundWorker::Continuation {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return [&told] { ++told; };
  });
  worker.deliverCompleted(true);
  EXPECT_EQ(told, 1);
}

TEST(BackgroundWorker, GoingFinishesEveryJobGiven) {
  auto done = std::make_shared<std::atomic<int>>(0);
  {
    BackgroundWorker worker;
    for (int i = 0; i < 3; ++i) {
      worker.post([done]() -> BackgroundWorker::Continuation {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ++*done;
        return nullptr;
      });
    }
  }
  EXPECT_EQ(*done, 3);
}

TEST(BackgroundWorker, WithoutAThreadJobsRunAsPostedAndReportInTheFrameLoop) {
  BackgroundWorker worker(/*ownThread=*/false);
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> ran, told;
  for (int i = 0; i < 3; ++i) {
    worker.post([&, i]() -> BackgroundWorker::Continuation {
      EXPECT_EQ(std::this_thread::get_id(), main);
      ran.push_back(i);
      return [&told, i] { told.push_back(i); };
    });
    EXPECT_EQ(ran.size(), static_cast<std::size_t>(i + 1)) << "the job ran when it was posted";
  }
  worker.finishAll();
  EXPECT_TRUE(told.empty()) << "results wait for the frame loop";
  worker.deliverCompleted(true);
  EXPECT_EQ(told, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace eng
