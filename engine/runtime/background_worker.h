// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thread for slow work that must not hold up a frame (encoding and writing photographs).
// A job runs on the worker and hands back what is left to do on the main thread, which runs in
// the frame loop's deliverCompleted(). Jobs run one after another in the order given; the
// worker finishes every job it was given before it goes, so quitting during a save completes it.
// Where no thread can be started (a browser page without threads) a job runs as it is posted
// and only its continuation waits for deliverCompleted(), as it would with a thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/threads.h"

namespace eng {

class BackgroundWorker {
 public:
  /// What a job leaves for the main thread (may be empty).
  using Continuation = std::function<void()>;
  using Job = std::function<Continuation()>;

  /// `ownThread` false runs every job on the posting thread, as happens where threads are
  /// unavailable (threadsAvailable()).
  explicit BackgroundWorker(bool ownThread = threadsAvailable());
  ~BackgroundWorker();
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  void post(Job job);
  /// Runs the continuations of the finished jobs; true when there was one. With waitForAll
  /// (headless runs, so every run of a script is the same) it first waits until every job
  /// given so far has finished.
  bool deliverCompleted(bool waitForAll);
  /// Waits until every job given so far has finished (their continuations stay undelivered).
  void finishAll();
  /// Called on the worker's thread each time a job has finished, so that a frame loop at rest
  /// wakes to deliver it.
  void setOnFinished(std::function<void()> onFinished);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Job> jobs_;
  std::vector<Continuation> done_;
  std::function<void()> onFinished_;
  int unfinished_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace eng
