// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runtime/background_worker.h"

namespace eng {

// Jobs go from jobs_ through one thread, and what they leave goes to done_, where
// deliverCompleted() picks it up. mutex_ guards both queues, unfinished_, stopping_ and
// onFinished_, and is let go while a job, a continuation or the callback runs. The destructor
// joins after the queued jobs have run, but continuations still in done_ then go undelivered.
BackgroundWorker::BackgroundWorker(bool ownThread) {
  if (ownThread) thread_ = std::thread([this] { run(); });
}

BackgroundWorker::~BackgroundWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWorker::post(Job job) {
  // Without a thread unfinished_ stays 0, so finishAll() returns at once.
  if (!thread_.joinable()) {
    Continuation then = job();
    std::lock_guard<std::mutex> lock(mutex_);
    if (then) done_.push_back(std::move(then));
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    ++unfinished_;
  }
  wake_.notify_one();
}

void BackgroundWorker::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing is left to do
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    Continuation then = job();
    lock.lock();
    // Stored before unfinished_ falls, under the same lock, so whoever finishAll() wakes finds the
    // continuation in done_.
    if (then) done_.push_back(std::move(then));
    --unfinished_;
    finished_.notify_all();
    if (onFinished_) {
      // Copied, because setOnFinished() may replace it during the unlocked call.
      std::function<void()> tell = onFinished_;
      lock.unlock();
      tell();
      lock.lock();
    }
  }
}

void BackgroundWorker::setOnFinished(std::function<void()> onFinished) {
  std::lock_guard<std::mutex> lock(mutex_);
  onFinished_ = std::move(onFinished);
}

void BackgroundWorker::finishAll() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return unfinished_ == 0; });
}

bool BackgroundWorker::deliverCompleted(bool waitForAll) {
  if (waitForAll) finishAll();
  std::vector<Continuation> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Continuations posted meanwhile wait for the next call.
    ready.swap(done_);
  }
  for (Continuation& then : ready) then();
  return !ready.empty();
}

}  // namespace eng
