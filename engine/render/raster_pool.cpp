// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/raster_pool.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

RasterPool::RasterPool(unsigned threads) {
  for (unsigned i = 0; i < std::max(threads, 1u); ++i) threads_.emplace_back([this] { run(); });
}

RasterPool::~RasterPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterPool::post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    ++unfinished_;
  }
  wake_.notify_one();
}

void RasterPool::finishAll() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return unfinished_ == 0; });
}

void RasterPool::run() {
  // The frames come first: a raster made a frame later only keeps the nearest one in view.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Stopping still runs what is queued: a raster being written to the cache is finished.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    job = nullptr;  // what it holds goes here, outside the lock
    lock.lock();
    if (--unfinished_ == 0) finished_.notify_all();
  }
}

}  // namespace eng
