// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/threads.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/threading.h>
#endif

namespace eng {
namespace {

#ifdef __EMSCRIPTEN__
// The page starts its threads with the program, this many of them for helpers; a thread asked
// for beyond them would wait for the page, which waits for the thread.
constexpr int kMostHelpers = PLOMET_BROWSER_HELPERS;
#else
// Enough for every sprite of a scene rasterised side by side, each in its bands.
constexpr int kMostHelpers = 64;
#endif

std::atomic<int> helpersRunning{0};

bool takeHelper() {
  int running = helpersRunning.load();
  while (running < kMostHelpers) {
    if (helpersRunning.compare_exchange_weak(running, running + 1)) return true;
  }
  return false;
}

}  // namespace

bool threadsAvailable() {
#ifdef __EMSCRIPTEN__
  return emscripten_has_threading_support();
#else
  return true;
#endif
}

unsigned processorCount() {
  return threadsAvailable() ? std::max(std::thread::hardware_concurrency(), 1u) : 1u;
}

void runSideBySide(std::size_t count, unsigned most, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) task(i);
  };
  const std::size_t threads = threadsAvailable() ? std::min<std::size_t>(count, most) : 1;
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < threads && takeHelper(); ++t) {
    try {
      helpers.emplace_back([&] {
        work();
        --helpersRunning;
      });
    } catch (const std::system_error&) {
      --helpersRunning;
      break;  // no thread to be had: the others share its tasks
    }
  }
  work();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace eng
