// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Threads that make sprite rasters off the frame: a sprite whose drawn size has settled gets
// its raster of exactly that size without any frame waiting for the rasteriser. Jobs run in
// the order given, several at once; the pool finishes every job it was given before it goes.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class RasterPool {
 public:
  /// At least one thread.
  explicit RasterPool(unsigned threads);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  /// The job runs on one of the pool's threads; it must touch nothing the main thread uses.
  void post(std::function<void()> job);
  /// Waits until every job given so far has run.
  void finishAll();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<std::function<void()>> jobs_;
  int unfinished_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace eng
